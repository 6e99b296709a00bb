/*
 * Follows the splash screen through its timing: nothing readable at first, logo and text after 1.9
 * seconds, the language choice by 2.4 seconds.
 */
#include "game/scenes/launchscreen.h"
#include "support/playthrough.h"

namespace game {
namespace {

using Splash = support::Playthrough;

TEST_F(Splash, ShowsItsLogoAndTextAndThenTheLanguages)
{
    launch();
    context().navigator.gotoSplash({.logoFilename = "assets/images/heart.png", .logoHeight = 80, .text = "presents"});
    EXPECT_THAT(textsOnScreen(), testing::IsEmpty());

    wait(1900ms);
    EXPECT_THAT(textsOnScreen(), testing::ElementsAre("presents"));
    EXPECT_EQ(onScreen<engine::Image>().at(0)->size, (Vec2{80, 80}));

    wait(500ms);
    EXPECT_EQ(scene(), "scenes/language");
}

TEST_F(Splash, WithNothingToShowOpensTheMenuAtOnce)
{
    launch();
    // Empty options skip the splash and lead to the menu, even though no language has been chosen.
    context().navigator.gotoSplash({});
    EXPECT_EQ(scene(), "scenes/menu");
}

}  // namespace
}  // namespace game
