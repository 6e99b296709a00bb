/*
 * Compares the text tables of the languages with each other and with fixed samples. It guards what
 * the compiler cannot see: the font that goes with a table, line breaks and trailing blanks that
 * layouts and appended numbers depend on, and entries left empty.
 */
#include "game/texts/generaltexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using namespace testing;
using enum Language;

TEST(Texts, TheLanguagePicksTheTableAndTheFont)
{
    struct Case {
        Language language;
        std::string_view title;
        std::string_view vendor;
        double subtitleSize;
        std::string_view font;
    };
    // Before a choice is made, the texts are the Greek ones but the font is not: Roboto goes with
    // Greek only once it has been chosen.
    for (const Case& expected : {Case{unchosen, "Βέλμο και Ουλμάροφ", "Πωλητής", 26, "fonts/RussoOne-Regular"},
                                 Case{greek, "Βέλμο και Ουλμάροφ", "Πωλητής", 26, "fonts/Roboto-BoldItalic"},
                                 Case{english, "Velmo and Ulmarov", "Vendor", 25, "fonts/RussoOne-Regular"},
                                 Case{russian, "Вельмо и Улмаров", "ПрОдавец", 20, "fonts/RussoOne-Regular"},
                                 Case{spanish, "Velmo y Ulmarov", "Vendor", 18, "fonts/RussoOne-Regular"}}) {
        const GeneralTexts& texts = textsOf(expected.language);
        EXPECT_EQ(texts.menugametitle, expected.title);
        EXPECT_EQ(texts.heroNames[7], expected.vendor);
        EXPECT_EQ(texts.menugametitlesize2, expected.subtitleSize);
        EXPECT_EQ(fontOf(expected.language), expected.font);
        // Russian is the one language whose closing text is something other than an exclamation
        // mark.
        EXPECT_EQ(texts.lvlcompletedtxt4 == "!", expected.language != russian);
    }
}

TEST(Texts, ATranslationKeepsTheLineBreaksAndTheBlankBeforeANumber)
{
    using T = GeneralTexts;
    // The shape is the number of line breaks together with whether the text ends in a blank.
    // "Wins: " has the shape (0, true); without its blank, a number added behind it would touch
    // the colon.
    const auto shapeOf = [](std::string_view text) {
        return std::pair(std::ranges::count(text, '\n'), text.ends_with(' '));
    };
    // English is the reference and so is not in the list. The keys are pointers to members, which
    // lets one loop read the same text from two tables.
    for (const Language language : {greek, russian, spanish})
        for (const auto key : {&T::heroestitle,       &T::menugameheropowers, &T::leadsbesttimetxt,
                               &T::leadstoplevelstxt, &T::settingsprivacy,    &T::pads,
                               &T::powerschangehero,  &T::watchanadcontinue,  &T::touchandcontinue,
                               &T::powerstotalxp,     &T::powerrunningspeed,  &T::powermaximumhealth,
                               &T::powerattackpower,  &T::powerattackrange,   &T::powerhealthregen,
                               &T::powerharvesting,   &T::powerarmor,         &T::powerreloadspeed,
                               &T::powerxprequired,   &T::kindbesttime,       &T::kindlevel,
                               &T::bosseswins,        &T::leveltext,          &T::lvlcompletedtxt1,
                               &T::lvlcompletedtxt3})
            EXPECT_EQ(shapeOf(textsOf(language).*key), shapeOf(textsOf(english).*key)) << textsOf(language).*key;
}

TEST(Texts, EveryListIsFullAndEachAchievementNamesItsNumber)
{
    // The order has to match that of the achievement lists, since both are read with the same
    // index.
    const std::array goals{10, 100, 1000, 10, 100, 10, 100, 10, 100, 5, 10, 15};
    for (const Language language : {greek, english, russian, spanish}) {
        const GeneralTexts& texts = textsOf(language);
        // An array given too few texts fills up with empty ones without an error, so emptiness is
        // what reveals a forgotten entry.
        EXPECT_THAT(texts.heroNames, Each(Not(IsEmpty())));
        EXPECT_THAT(texts.zombietext, Each(Not(IsEmpty())));
        // The blanks around the number matter: a bare 10 would also be found in 100 and 1000.
        for (std::size_t i = 0; i < goals.size(); ++i)
            for (const std::string_view line : {texts.achievement.at(i), texts.achievementc.at(i)})
                EXPECT_THAT(std::string(line), HasSubstr(" " + std::to_string(goals.at(i)) + " "));
    }
}

}  // namespace
}  // namespace game
