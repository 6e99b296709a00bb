/*
 * Puts up its texts and a close button, and for a rewarded advert a countdown that a timer drives
 * once a second. The end of the countdown and the closing are reported apart, so a reward is paid
 * while the advert is still up, and closing early means that none is paid.
 */
#include "desktop/services/test_advert.h"

#include "engine/display/stage.h"

#include <fmt/format.h>

namespace desktop {

using namespace engine;

namespace {

std::string waitingText(int secondsLeft)
{
    return fmt::format("Reward in {} s", secondsLeft);
}

}  // namespace

TestAdvert::TestAdvert(Stage& stage, const std::string& networkName, AdKind kind, Callbacks callbacks)
    : Modal(stage, Color::hex(0x1d2b3a)), callbacks(std::move(callbacks))
{
    const bool isRewarded = kind == AdKind::rewardedVideo;
    const Vec2 centre = stage.screen.centre();
    add<Text>("TEST ADVERT", TextStyle{.font = {systemFontBold, 72}}, centre - Vec2{0, 60});
    add<Text>(fmt::format("{}: {}", networkName, isRewarded ? "rewarded video" : "interstitial"),
              TextStyle{.font = {systemFont, 28}}, centre + Vec2{0, 15});

    const ButtonLook closeLook{.size = {64, 64},
                               .paint = Paint{.cornerRadius = 32},
                               .label = "X",
                               .labelStyle = {.font = {systemFontBold, 30}, .color = black}};
    add<Button>("closeadvert", closeLook, Vec2{stage.screen.right - 56, stage.screen.top + 56}, [this] {
        remove();
        // The bare name would mean the constructor's parameter, which has been moved from.
        this->callbacks.onClosed();
    });

    if (isRewarded) {
        status =
            add<Text>(waitingText(secondsLeft), TextStyle{.font = {systemFontBold, 32}, .color = Color::hex(0xffc845)},
                      centre + Vec2{0, 100});
        timer = stage.timers.every(std::chrono::seconds(1), [this] { countDown(); });
    }
}

void TestAdvert::countDown()
{
    // It starts at 5, so four calls show 4 to 1 and the fifth pays.
    if (--secondsLeft > 0) {
        status->setText(waitingText(secondsLeft));
        return;
    }
    // Cancelled before the callback, so that the reward is paid once.
    timer.cancel();
    status->setText("Reward earned");
    callbacks.onReward();
}

}  // namespace desktop
