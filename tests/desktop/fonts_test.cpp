/*
 * Checks that Fonts measures and draws text by the same layout, and which font stands in when a
 * letter or a whole file is lacking. Widths from textWidth are compared with other widths or with
 * the ink in a rasterised mask. The tests build their own Fonts, since an instance remembers which
 * missing font it has already reported.
 */
#include "desktop/fonts.h"
#include "desktop/paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

constexpr std::string_view russoOne = "fonts/RussoOne-Regular";

/// The rectangle around the pixels that are at least half covered.
engine::Rect inkOf(Mask mask)
{
    // Starts inside out, so the first covered pixel sets all four sides; a mask without one comes
    // back with left beyond right.
    engine::Rect ink{1e9, 1e9, 0, 0};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) >= 128)
                ink = {std::min<double>(ink.left, x), std::min<double>(ink.top, y), std::max(ink.right, x + 1.0),
                       std::max(ink.bottom, y + 1.0)};
    return ink;
}

TEST(Fonts, GreekComesFromTheBoldSystemFontLetterByLetter)
{
    Fonts fonts(resourceFolder());
    EXPECT_EQ(fonts.rasterise("Ελληνικά", {russoOne, 30}).coverage,
              fonts.rasterise("Ελληνικά", {engine::systemFontBold, 30}).coverage);
    EXPECT_DOUBLE_EQ(fonts.textWidth("XPΩ", {russoOne, 30}),
                     fonts.textWidth("XP", {russoOne, 30}) + fonts.textWidth("Ω", {engine::systemFontBold, 30}));
    EXPECT_NE(fonts.textWidth("Я", {russoOne, 30}), fonts.textWidth("Я", {engine::systemFontBold, 30}));
}

TEST(Fonts, ALineIsDrawnAsWideAsItMeasuresAndOnOneBaseline)
{
    Fonts fonts(resourceFolder());
    for (const std::string_view name : {russoOne, engine::systemFont}) {
        for (const double size : {17.3, 22.5, 61.9}) {
            // These capitals have flat feet and no tails, so their lowest ink lies exactly on the
            // baseline; a round letter could dip below it.
            for (const std::string line : {"THE HALF TIME THAT I FELT", "TΓΠ ЙÁ ΈT"}) {
                SCOPED_TRACE(testing::Message() << name << ' ' << size << ' ' << line);
                const engine::Font font{name, size};
                const engine::Rect ink = inkOf(fonts.rasterise(line, font));
                // Ink leaves out the blank margins at the ends of the line, so the slack grows
                // with the size: about 2.2 at 17.3 and 5.1 at 61.9.
                EXPECT_NEAR(ink.size().x, fonts.textWidth(line, font), 1 + size / 15);
                EXPECT_EQ(ink.bottom, Fonts::baseline(font));
            }
        }
    }
}

TEST(Fonts, AMissingFontIsReportedOnceAndReplaced)
{
    Fonts fonts(resourceFolder());
    testing::internal::CaptureStderr();
    for (const char* line : {"one", "two"})
        EXPECT_EQ(fonts.textWidth(line, {"fonts/Gone"}), fonts.textWidth(line, {engine::systemFontBold}));
    // The pattern must match the whole output and allows one newline, so a second report for "two"
    // would fail.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*fonts/Gone[^\n]*\n"));
}

}  // namespace
}  // namespace desktop
