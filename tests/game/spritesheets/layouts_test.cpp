/*
 * Checks the tables that cut sprite sheets into frames, both their geometry and their lookup by
 * name. Sheets are found by image path, and a sample of them stands for the different grids and
 * naming styles.
 */
#include "game/spritesheets/layouts.h"

#include <gtest/gtest.h>

namespace game {
namespace {

const SpriteLayout& layoutAt(const std::string& path)
{
    // Callers give the path below this folder, without a file extension.
    return spriteLayout("assets/images/" + path);
}

TEST(SpriteLayouts, EndWhereTheirImagesEnd)
{
    struct Case {
        const char* path;
        std::size_t frames;
        engine::PixelRect last;
        int width;
        int height;
    };
    // The last frame reveals a wrong column count or frame size. The sheet enttwo has 1813 / 259 =
    // 7 columns, so its 57th frame starts row nine at x = 0, y = 8 * 173 = 1384, and ends at the
    // image height of 1557. The player sheet is no such grid: its last frame lies at the top.
    for (const Case& sheet : {
             Case{"spritesheets/enemies/badcatten", 18, {461, 1228, 461, 307}, 1844, 1535},
             Case{"spritesheets/enemies/enttwo", 57, {0, 1384, 259, 173}, 1813, 1557},
             Case{"spritesheets/enemies/mageone", 57, {176, 1738, 176, 158}, 880, 1896},
             Case{"spritesheets/enemies/magethree", 57, {1176, 790, 196, 158}, 1960, 948},
             Case{"spritesheets/enemies/orcone", 57, {0, 1120, 240, 160}, 1920, 1280},
             Case{"spritesheets/enemies/skullthree", 57, {0, 1120, 230, 160}, 1840, 1280},
             Case{"spritesheets/heroes/gremo1234", 30, {520, 1710, 260, 190}, 780, 1900},
             Case{"spritesheets/heroes/previous/velmoP", 57, {0, 1520, 260, 190}, 1820, 1710},
             Case{"todelete/player", 11, {26, 0, 29, 66}, 121, 238},
             Case{"todelete/zombieFast", 9, {0, 486, 99, 52}, 122, 538},
         }) {
        SCOPED_TRACE(sheet.path);
        const engine::SheetLayout& layout = layoutAt(sheet.path).getSheet();
        EXPECT_EQ(layout.frames.size(), sheet.frames);
        EXPECT_EQ(layout.frames.back(), sheet.last);
        EXPECT_EQ(layout.contentWidth, sheet.width);
        EXPECT_EQ(layout.contentHeight, sheet.height);
    }
}

TEST(SpriteLayouts, FindFramesByTheirExactNames)
{
    // Numbers count from 1, as the first frame of the previous velmo sheet shows. Case, spaces and
    // underscores all matter, and a name the sheet lacks gives no value instead of a default
    // frame.
    const std::vector<std::tuple<std::string, std::string, std::optional<int>>> cases{
        {"enemies/orcone", "Orc_01_Walking_000", 40},
        {"enemies/orcone", "Orc_01_Dying_000", 13},
        {"enemies/orcone", "Orc_02_Walking_000", std::nullopt},
        {"enemies/orcone", "orc_01_walking_000", std::nullopt},
        {"enemies/skulltwo", "Idle Blink_000", 28},
        {"enemies/magethree", "Elemental_01_Moving_Forward_000", 46},
        {"enemies/magethree", "Elemental_01_Dying_000", 19},
        {"enemies/badcatfour", "white-animation_17", 18},
        {"enemies/badcatone", "cat-animation_000", std::nullopt},
        {"heroes/olvin", "Walking_017", 30},
        {"heroes/velmo", "Idle_Blink_000", std::nullopt},
        {"heroes/previous/velmo", "Idle_Blink_000", 1},
    };
    for (const auto& [path, name, number] : cases)
        EXPECT_EQ(layoutAt("spritesheets/" + path).getFrameIndex(name), number) << path << ' ' << name;
}

}  // namespace
}  // namespace game
