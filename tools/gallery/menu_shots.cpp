/*
 * Builds the list of menu pictures, pairing a name with a function that drives a rig from launch
 * to the wanted screen. The basic route launches and taps through buttons; the wrappers take a
 * route, change the rig, then hand over to it. Wrappers nest and run outermost first, so
 * "menu-december" sets the date, then the veteran state, then launches and taps. The routes hold
 * copies of their captures, so they can run after the list is returned.
 */
#include "gallery/shots.h"
#include "support/veteran.h"

namespace gallery {
namespace {

using game::Language;
using support::PlayRig;
using namespace std::chrono_literals;
using Way = decltype(Shot::reach);

/// Long enough for every slide, and for the hint hand to fade in.
constexpr auto settlingTime = 7s;

/// From the menu, by these buttons.
Way tapping(std::vector<std::string> buttons)
{
    return [=](PlayRig& rig, Language language) {
        rig.launchToMenu(language);
        for (const std::string& button : buttons)
            rig.tap(button);
        // Waits once, after the last tap; with no buttons it is the menu itself that settles.
        rig.wait(settlingTime);
    };
}

Way asVeteran(Way way)
{
    return [=](PlayRig& rig, Language language) {
        // Must come before the route, since the route launches the game.
        support::givenVeteran(rig);
        way(rig, language);
    };
}

Way inDecember(Way way)
{
    return [=](PlayRig& rig, Language language) {
        rig.device.date = std::chrono::sys_days(std::chrono::December / 20 / 2026);
        way(rig, language);
    };
}

void openShop(PlayRig& rig, Language language)
{
    rig.launchToMenu(language);
    // Goes straight to the scene, with no tap and no settling wait.
    rig.context().navigator.gotoScene(game::SceneId::shop);
}

}  // namespace

std::vector<Shot> menuShots()
{
    return {
        {"language", tapping({"settingsscene", "languages"})},
        {"menu", tapping({})},
        {"menu-december", inDecember(asVeteran(tapping({"musicBtn", "effectsBtn"})))},
        {"modes", tapping({"startgame"})},
        {"modes-veteran", asVeteran(tapping({"startgame"}))},
        {"heroes", tapping({"heroesscene"})},
        {"powers", tapping({"powersscene"})},
        {"powers-veteran", asVeteran(tapping({"powersscene"}))},
        {"leaderboards", tapping({"leaderscene"})},
        {"achievements", tapping({"achievescene"})},
        {"achievements-veteran", asVeteran(tapping({"achievescene"}))},
        {"bosses", tapping({"bossscene"})},
        {"bosses-veteran", asVeteran(tapping({"bossscene"}))},
        {"settings", tapping({"settingsscene"})},
        {"consent", tapping({"settingsscene", "pads"})},
        {"consent-yes", tapping({"settingsscene", "pads", "gdpryes"})},
        {"consent-no", tapping({"settingsscene", "pads", "gdprno"})},
        {"shop", openShop},
    };
}

}  // namespace gallery
