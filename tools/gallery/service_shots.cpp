/*
 * Builds the list of pictures that depend on services around the game: the exit question, consent,
 * adverts and leaderboards. Settings and the probe are put in place before the launch, while
 * scores go in after it, through the running game's context. The factories capture their arguments
 * by value, so one function yields several pictures, such as a filled and an empty board.
 */
#include "gallery/shots.h"
#include "game/modules/adverts.h"
#include "game/modules/modulegpgs.h"

namespace gallery {
namespace {

using game::Language;
using support::PlayRig;
using namespace std::chrono_literals;

void askToExit(PlayRig& rig, Language language)
{
    rig.launchToMenu(language);
    rig.pressAndReleaseKey("back");
}

void awaitConsentForm(PlayRig& rig, Language language)
{
    rig.settings.secondAdNetworkAppId = "gallery";
    rig.launchToMenu(language);
}

auto testAdvert(void (game::Adverts::*show)())
{
    // The member pointer picks which advert to show; it is called on the adverts object of the
    // launched game.
    return [=](PlayRig& rig, Language language) {
        rig.settings.firstAdNetworkGameId = "gallery";
        rig.launchToMenu(language);
        (rig.context().adverts.*show)();
    };
}

auto inHouseAdvert(bool isOnline, engine::Millis watched)
{
    return [=](PlayRig& rig, Language language) {
        rig.settings.probeHost = rig.settings.storePageUrl = "store.example";
        // Replaces the network probe with a fixed answer, so the picture does not depend on a real
        // connection. The value is set before the future is handed out, so whoever reads it never
        // waits, and the future keeps it after the promise is gone.
        rig.device.onProbe = [=](auto&&...) {
            std::promise<bool> answer;
            answer.set_value(isOnline);
            return answer.get_future();
        };
        rig.launchToMenu(language);
        rig.context().adverts.showRewardVideo();
        // Sets how far into the advert the picture falls: 3 s online, 19 s offline.
        rig.wait(watched);
    };
}

auto board(std::string button, bool isFilled)
{
    return [=](PlayRig& rig, Language language) {
        rig.launchToMenu(language);
        if (isFilled)
            for (const int score : {3, 7, 12, 18, 26, 41, 58, 104}) {
                // Turns the same number into a time for one board and a plain score for the other:
                // 3 gives 111 s, 104 gives 3848 s.
                rig.context().modulegpgs.submitHighscore(score * 37s);
                rig.context().modulegpgs.submitHighscoreln(score);
            }
        // Opened after the scores are in; the second tap then picks the board.
        rig.tap("leaderscene");
        rig.tap(button);
    };
}

}  // namespace

std::vector<Shot> serviceShots()
{
    return {
        {"exit", askToExit},
        {"consent-form", awaitConsentForm},
        {"advert-interstitial", testAdvert(&game::Adverts::showInterstitial)},
        {"advert-rewarded", testAdvert(&game::Adverts::showRewardVideo)},
        {"advert-house", inHouseAdvert(/*isOnline=*/true, 3s)},
        {"advert-house-offline", inHouseAdvert(/*isOnline=*/false, 19s)},
        {"board-times", board("gamesurvivalLDRB", /*isFilled=*/true)},
        {"board-times-empty", board("gamesurvivalLDRB", /*isFilled=*/false)},
        {"board-levels", board("gamelevelsLDRB", /*isFilled=*/true)},
        {"board-levels-empty", board("gamelevelsLDRB", /*isFilled=*/false)},
    };
}

}  // namespace gallery
