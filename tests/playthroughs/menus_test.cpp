/*
 * Walks the game's menus by tapping buttons by their ids, then judges the outcome by the scene
 * name, the texts on screen, the audio channels and the stored tables. The fixture adds shorthand
 * for places, sounds and hasty taps to the shared playthrough support. Tests that need a
 * particular save or setting put it in place before the launch. Those about persistence then
 * relaunch and look again, so that a change which reached the screen but not the save is noticed.
 */
#include "engine/display/sprite.h"
#include "game/texts/generaltexts.h"
#include "support/playthrough.h"

namespace game {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class Menus : public support::Playthrough {
protected:
    // The button must be reachable at the moment of the call, as the pointer is used unchecked.
    Vec2 placeOf(std::string_view id) { return reachableButton(id)->toScreen().offset; }
    /// Taps a button, and in the fade that follows taps it again and then another.
    void tapHastily(std::string_view id, std::string_view otherId)
    {
        // Both places are looked up before the first tap, since that tap starts to take this
        // screen and its buttons away.
        const Vec2 place = placeOf(id);
        const Vec2 otherPlace = placeOf(otherId);
        tapAt(place);
        wait(50ms);
        tapAt(place);
        tapAt(otherPlace);
        wait(2s);
    }
    int clicks() { return audio.timesPlayed("touch1."); }
    int refusals() { return audio.timesPlayed("/no."); }
    support::FakeAudio::Channel& music() { return audio.channel(AudioModule::musicChannel); }
};

TEST_F(Menus, AFirstLaunchLeadsThroughALanguageToEveryScreenAndBack)
{
    launch();
    wait(2s);
    // The match is exact, so a fifth reachable button would fail it too.
    EXPECT_THAT(reachableButtons(), testing::UnorderedElementsAre("english", "russian", "greek", "spanish"));
    tap("spanish");
    wait(3s);
    EXPECT_THAT(textsOnScreen(), Contains("PODERES"));
    EXPECT_THAT(reachableButtons(), Not(Contains("shopscene")));

    // Pairs of a button and the scene expected after it. The order matters, as each button has to
    // be on the screen that the row before it led to. The policy button opens a page outside the
    // game and leaves the settings up. The consent screens end in S here because Spanish was
    // chosen above.
    const std::vector<std::pair<std::string, std::string>> tour{
        {"startgame", "kindofgame"},
        {"backtomenu", "menu"},
        {"heroesscene", "heroes"},
        {"powersscene", "powers"},
        {"heroesscene", "heroes"},
        {"backtomenu", "menu"},
        {"powersscene", "powers"},
        {"backtomenu", "menu"},
        {"leaderscene", "leaderboards"},
        {"backtomenu", "menu"},
        {"achievescene", "achievements"},
        {"backtomenu", "menu"},
        {"bossscene", "bosses"},
        {"backtomenu", "menu"},
        {"settingsscene", "settings"},
        {"ppolicy", "settings"},
        {"gotoMenu", "menu"},
        {"settingsscene", "settings"},
        {"pads", "gdpr/gdprcheckS"},
        {"gdprno", "gdpr/gdprnoS"},
        {"gdprclose", "menu"},
    };
    for (const auto& [button, screen] : tour) {
        tap(button);
        // An assertion that stops the test, because the remaining taps would make no sense from a
        // wrong screen.
        ASSERT_EQ(scene(), "scenes/" + screen) << "after " << button;
    }
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(settings.privacyPolicyUrl));
}

TEST_F(Menus, TheLanguageCanBeChangedAndIsNotAskedForAgain)
{
    launchToMenu();
    tap("settingsscene");
    tap("languages");
    wait(2s);
    ASSERT_EQ(scene(), "scenes/language");
    tap("greek");
    EXPECT_EQ(scene(), "scenes/menu");

    relaunch();
    EXPECT_EQ(scene(), "scenes/menu");
    wait(2s);
    EXPECT_EQ(textStarting(generaltextsgreek.menugameheroes)->style().font.name, "fonts/Roboto-BoldItalic");
}

TEST_F(Menus, TheSwitchesActAtOnceAndSurviveARestart)
{
    launchToMenu();
    EXPECT_FALSE(music().paused);
    tap("musicBtn");
    EXPECT_TRUE(music().paused);
    // Music is switched off by pausing its channel, but effects by setting the volume of theirs to
    // 0.
    EXPECT_EQ(audio.channel(2).volume, 1);
    tap("effectsBtn");
    EXPECT_EQ(audio.channel(2).volume, 0);

    relaunch();
    EXPECT_TRUE(music().paused);
    EXPECT_EQ(audio.channel(12).volume, 0);

    tap("musicOverBtn");
    tap("effectsOverBtn");
    EXPECT_FALSE(music().paused);
    EXPECT_EQ(audio.channel(12).volume, 1);
    EXPECT_EQ(saved<Basics>().music(), Switch::on);
    EXPECT_EQ(saved<Basics>().sounds(), Switch::on);
}

TEST_F(Menus, MusicThatIsOffStaysSilentThroughAFade)
{
    // A stored 1 stands for a switch that is off.
    given<Basics>("musiconoff", 1);
    launchToMenu();
    tapAt(placeOf("bossscene"));
    // Watches for the whole second and has to time out. A single look at the end would miss music
    // that came on briefly during the fade.
    EXPECT_FALSE(waitUntil([&] { return !music().paused; }, 1s));
}

TEST_F(Menus, OnlyTheMenuIsFestiveAndOnlyInDecember)
{
    const auto wearsHat = [&] {
        wait(2s);
        return std::ranges::any_of(onScreen<engine::Image>(),
                                   [](const engine::Image* image) { return image->file().ends_with("santahat.png"); });
    };
    launchToMenu();
    EXPECT_FALSE(wearsHat());

    // The second launch meets the new date, and the hat and the tune are judged afresh.
    device.date = std::chrono::sys_days(std::chrono::December / 15 / 2026);
    launchToMenu();
    EXPECT_TRUE(wearsHat());
    EXPECT_THAT(music().file, EndsWith("jinglebells.mp3"));
    tap("bossscene");
    EXPECT_THAT(music().file, EndsWith("MossfenNightShade.mp3"));
}

TEST_F(Menus, TheHeroAndTheDifficultySurviveARestart)
{
    launchToMenu();
    tap("heroesscene");
    tap("3");
    // The later choice replaces the earlier one, so the chosen hero is gremo.
    tap("6");
    EXPECT_THAT(audio.channel(7).file, HasSubstr("gremo"));
    tap("backtomenu");
    tap("startgame");
    tap("easynormal");
    EXPECT_THAT(textsOnScreen(), Contains("*NORMAL"));

    relaunch();
    tap("startgame");
    wait(2s);
    EXPECT_THAT(onScreen<engine::Sprite>().at(0)->sheet().file, EndsWith("gremo1234.png"));
    EXPECT_THAT(textsOnScreen(), Contains("*NORMAL"));
    // The same button goes both ways: the first tap made it normal, and this one makes it easy
    // again.
    tap("easynormal");
    EXPECT_EQ(saved<Basics>().difficulty(), Difficulty::easy);
}

TEST_F(Menus, TheHerosNameIsNotCutOffOnTheWayToThePowers)
{
    launchToMenu();
    tap("heroesscene");
    tap("powersscene");
    EXPECT_THAT(audio.channel(7).file, HasSubstr("velmo"));
}

TEST_F(Menus, AnUpgradeCostsXpAndSurvivesARestart)
{
    // The first upgrade costs 150 and leaves 225, which is one short of the 226 that the second
    // costs.
    given<Powers>("VelmoXP", 150 + 225);
    launchToMenu();
    tap("powersscene");
    tap("runspeed");
    const std::vector<std::string> bought{"Running speed: 10.1", "TOTAL XP: 225", "xp required: 226"};
    EXPECT_THAT(textsOnScreen(), IsSupersetOf(bought));
    tap("runspeed");
    EXPECT_EQ(refusals(), 1);

    relaunch();
    tap("powersscene");
    // The same three lines as before the restart, so the refused tap cost nothing and changed
    // nothing.
    EXPECT_THAT(textsOnScreen(), IsSupersetOf(bought));
}

TEST_F(Menus, EachPlusButtonUpgradesItsOwnStatOfTheChosenHero)
{
    given<Basics>("herochosen", "Gremo 1234");
    // Eight first upgrades at 150 each. The 0 left at the end shows that every stat has its own
    // price, which does not rise when another stat is upgraded.
    given<Powers>("GremoXP", 8 * 150);
    launchToMenu();
    tap("powersscene");
    const std::vector<std::pair<std::string, std::string>> upgrades{
        {"runspeed", "Running speed: 10.1"},
        {"maxhp", "Maximum health: 6.1"},
        {"attackpower", "Attack power: 1.1"},
        {"attackrange", "Attack range: 200.1"},
        {"healthregen", "Health regeneration: 1.1"},
        {"harvesting", "Harvesting: 1.1"},
        {"armor", "Armor: 1.1"},
        {"reloadspeed", "Reload speed: 99.9"},
    };
    for (const auto& [button, line] : upgrades) {
        tap(button);
        EXPECT_THAT(textsOnScreen(), Contains(line));
    }
    EXPECT_EQ(saved<Powers>().xp(Hero::gremo), 0);
}

TEST_F(Menus, TwentyUpgradesTakeTheRunningSpeedToItsLimit)
{
    // Twenty upgrades cost 997288 together. The million on top stays untouched, and the speed goes
    // from 10 by steps of 0.1 to 12.
    given<Powers>("VelmoXP", 997'288 + 1'000'000);
    launchToMenu();
    tap("powersscene");
    // Twenty taps buy and the last one is refused.
    for (int taps = 0; taps < 21; ++taps)
        tap("runspeed");
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({"Running speed: 12", "TOTAL XP: 1000000"}));
    EXPECT_EQ(refusals(), 1);
}

TEST_F(Menus, TapsDuringAFadeChangeTheScreenOnlyOnce)
{
    launchToMenu();
    tapHastily("heroesscene", "achievescene");
    ASSERT_EQ(scene(), "scenes/heroes");
    EXPECT_EQ(saved<Basics>().chosenHero(), Hero::velmo) << "a tap fell on a portrait that was fading in";

    tapHastily("backtomenu", "powersscene");
    EXPECT_EQ(scene(), "scenes/menu");
    // Six taps were made in all, but just the first of each three counted as a click.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Menus, TheModeChoiceOpensUnderAnInterstitial)
{
    settings.firstAdNetworkGameId = "1234";
    launchToMenu();
    tap("startgame");
    wait(2s);
    EXPECT_THAT(reachableButtons(), testing::ElementsAre("closeadvert"));
    tap("closeadvert");
    // The choice of mode had opened beneath the advert, so closing that is enough to reach it.
    EXPECT_THAT(reachableButtons(), IsSupersetOf({"gamesurvival", "gamelevels"}));
}

TEST_F(Menus, StoredValuesThatMeanNothingAreLeftAlone)
{
    for (const char* key : {"musiconoff", "soundsonoff", "difficulty"})
        given<Basics>(key, 7);
    given<Basics>("herochosen", "Nobody");
    given<Powers>("VelmoXP", 500);
    launchToMenu();
    // Taken after the launch, so that the comparison at the end covers just what the taps below
    // do.
    const std::string before = saved<Basics>().toJson();

    for (const char* button :
         {"musicOverBtn", "effectsOverBtn", "startgame", "easynormal", "backtomenu", "heroesscene", "powersscene"})
        tap(button);
    EXPECT_THAT(textsOnScreen(), Contains("TOTAL XP: 500"));
    // The unknown hero name still shows Velmo's XP, but offers no upgrade to spend it on.
    EXPECT_EQ(reachableButton("runspeed"), nullptr);
    EXPECT_EQ(saved<Basics>().toJson(), before);
}

}  // namespace
}  // namespace game
