/*
 * Checks which button the hint hand points at for a given locale or saved progress. Each case
 * prepares that state, opens the screen, waits for the hand and asks the stage what a touch at its
 * position would hit.
 */
#include "game/scenes/hint_hand.h"
#include "support/playthrough.h"

namespace game {
namespace {

class Hints : public support::Playthrough {
protected:
    /// The id of the button under the hand's fingertip, once it has had time to appear. Empty without a hand.
    std::string hintedButton()
    {
        wait(5s);
        const std::vector<HintHand*> hands = onScreen<HintHand>();
        if (hands.empty())
            return "";
        // The cast yields null both for no target and for a target that is no button; either way
        // the answer is "nothing", distinct from the empty string for no hand.
        const auto* button = dynamic_cast<engine::Button*>(runtime().stage.touchTarget(hands.front()->position));
        return button != nullptr ? button->id() : "nothing";
    }
};

TEST_F(Hints, TheLocaleSuggestsAFlag)
{
    // Greek is suggested by language or country, and "el" wins over the country RU. A language may
    // carry a region, as in "ru-RU", and Portuguese falls back to English.
    const std::vector<std::pair<engine::Locale, std::string>> cases{
        {{"el", "RU"}, "greek"},   {{"en", "GR"}, "greek"},   {{"ru-RU", "ES"}, "russian"}, {{"en", "MX"}, "spanish"},
        {{"es", "AR"}, "spanish"}, {{"pt", "BR"}, "english"}, {{"", ""}, "english"},
    };
    for (const auto& [locale, flag] : cases) {
        device.preferredLocale = locale;
        relaunch();
        EXPECT_EQ(hintedButton(), flag) << locale.language << '/' << locale.country;
    }
    // A suggestion must not be saved as a choice.
    EXPECT_EQ(saved<Basics>().language(), Language::unchosen);
}

TEST_F(Hints, TheMenuPointsAtPlayThenAtPowersThenNowhere)
{
    launchToMenu();
    EXPECT_THAT(onScreen<HintHand>(), testing::IsEmpty());
    EXPECT_EQ(hintedButton(), "startgame");

    given<Powers>("OlvinXP", 5);
    relaunch();
    EXPECT_EQ(hintedButton(), "powersscene");

    // One upgrade on any hero ends the hint, even though Olvin's XP is still unspent.
    given<Powers>("armorTrixaLevel", 2);
    relaunch();
    EXPECT_EQ(hintedButton(), "");

    given<Powers>("OlvinXP", 0);
    relaunch();
    EXPECT_EQ(hintedButton(), "startgame");
}

TEST_F(Hints, TheModeChoicePointsAtTheModeNotYetTried)
{
    struct Case {
        double bestTime;
        double level;
        const char* button;
    };
    given<Levels>("Trixa", 9);  // only the chosen hero's level counts
    // Survival counts as tried from a best time of 1000, levels from level 2; survival is
    // suggested first.
    for (const Case& example : {Case{999, 5, "gamesurvival"}, Case{1000, 1, "gamelevels"}, Case{1000, 2, ""}}) {
        given<Levels>("AllBT", example.bestTime);
        given<Levels>("Velmo", example.level);
        launchToMenu();
        tap("startgame");
        EXPECT_EQ(hintedButton(), example.button);
    }
}

}  // namespace
}  // namespace game
