#pragma once

#include "engine/core/signal.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "game/globals.h"
#include "game/texts/generaltexts.h"
#include "game/vocabulary.h"

namespace game {

/// The banner near the top of a play scene that announces a new achievement for two seconds.
class AchievementBanner : public engine::Group {
public:
    AchievementBanner(engine::Stage& stage, const ScreenEdges& edges, const GeneralTexts& texts);

    /// `index` is the achievement's place in `achievements`. It replaces one that is still showing.
    void checkachieve(std::size_t index);

private:
    const GeneralTexts& texts;
    Handle<engine::Text> text;
    engine::Subscription hideTimer;
};

}  // namespace game
