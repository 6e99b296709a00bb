#pragma once

#include "game/scenes/context.h"

namespace game {

/// What the splash shows, and for how long. The logo and the text are both optional.
struct SplashParams {
    std::string logoFilename{};
    std::optional<double> logoWidth{};   ///< else the height, or else 100
    std::optional<double> logoHeight{};  ///< else the width
    Vec2 logoOffset{};                   ///< from the middle of the screen
    Vec2 logoAnchor{0.5, 0.5};

    std::string text{};
    Vec2 textOffset{};                  ///< from the middle of the screen's bottom edge
    std::optional<double> textWidth{};  ///< else the screen's
    engine::Font font{};
    engine::Align textAlign = engine::Align::right;
    Vec2 textAnchor{0.5, 0.5};

    Millis showDelay = 250ms;
    Millis showTime = 500ms;
    engine::Easing showEasing = engine::easing::easeInOut;
    Millis hideDelay = 1250ms;
    Millis hideTime = 250ms;
    engine::Easing hideEasing = engine::easing::easeInOut;
};

/// A splash for a publisher's logo, which fades in and out before the language screen. With nothing to show it opens
/// the menu at once. Start-up does not use it at present.
class LaunchScreenScene : public engine::Scene {
public:
    LaunchScreenScene(const SceneContext& context, const SplashParams& params);

    void didShow() override;

private:
    void fadeOut();

    Navigator& navigator;
    SplashParams params;
    engine::Group& splash;
};

}  // namespace game
