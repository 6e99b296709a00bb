#pragma once

#include "engine/runtime.h"
#include "game/data/cipheredsave.h"
#include "game/globals.h"
#include "game/modules/audiomodule.h"
#include "game/scenes/navigator.h"
#include "game/settings.h"
#include "game/vocabulary.h"

namespace game {

class Adverts;
class ModuleGpgs;
class Screen;
struct Bestiary;

/// What a scene is built from. A scene hands each of its parts only the pieces that the part needs.
struct SceneContext {
    engine::Runtime& runtime;
    const Settings& settings;
    Globals& globals;
    const Screen& screen;
    CipheredSave& saves;
    AudioModule& audiomodule;
    Adverts& adverts;
    ModuleGpgs& modulegpgs;
    Bestiary& bestiary;
    Navigator& navigator;
};

}  // namespace game
