#include "game/scenes/launchscreen.h"

#include "engine/display/image.h"
#include "game/classes/screen.h"

namespace game {

LaunchScreenScene::LaunchScreenScene(const SceneContext& context, const SplashParams& params)
    : Scene(context.runtime.stage), navigator(context.navigator), params(params), splash(view.add<engine::Group>())
{
    splash.alpha = 0;
    const Screen& screen = context.screen;
    if (!params.logoFilename.empty()) {
        const double width = params.logoWidth.value_or(params.logoHeight.value_or(100));
        const Vec2 size{width, params.logoHeight.value_or(width)};
        splash.add<engine::Image>(params.logoFilename, size, Vec2{screen.centerX, screen.centerY} + params.logoOffset)
            .anchor = params.logoAnchor;
    }
    if (!params.text.empty()) {
        const engine::TextStyle style{
            .font = params.font, .align = params.textAlign, .wrapWidth = params.textWidth.value_or(screen.width)};
        const Vec2 place = Vec2{screen.centerX, screen.maxY} + params.textOffset;
        splash.add<engine::Text>(params.text, style, place).anchor = params.textAnchor;
    }
}

void LaunchScreenScene::didShow()
{
    if (splash.children().empty()) {
        navigator.gotoScene(SceneId::menu);
        return;
    }
    splash.animate({.alpha = 1,
                    .time = params.showTime,
                    .delay = params.showDelay,
                    .easing = params.showEasing,
                    .onComplete = [this] { fadeOut(); }});
}

void LaunchScreenScene::fadeOut()
{
    splash.animate({.alpha = 0,
                    .time = params.hideTime,
                    .delay = params.hideDelay,
                    .easing = params.hideEasing,
                    .onComplete = [this] { navigator.gotoScene(SceneId::language, shortFade); }});
}

}  // namespace game
