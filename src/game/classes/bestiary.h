#pragma once

#include "engine/runtime.h"
#include "game/globals.h"

namespace game {

struct Bestiary {
    engine::Runtime& runtime;
    Globals& globals;
};

}  // namespace game
