/*
 * Describes the sprite sheets: which frame number belongs to a frame's name, and which frames make
 * up an action. The layouts are built together on the first call of `spriteLayout` and kept in a
 * map under their sheet's path. On a grid sheet, frames are numbered from 1 through the runs in
 * their listed order, so that order and the counts must match the image; changing one run shifts
 * the numbers of those after it.
 */
#include "game/spritesheets/layouts.h"

#include "game/data/bosses.h"
#include "game/data/heroes.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using Grid = SpriteLayout::Grid;
using Layouts = std::map<std::string, SpriteLayout>;

// A hero has 12 idle and 18 walking frames, 30 in all, which makes ten rows of 3.
constexpr Grid heroGrid{.frameWidth = 260, .frameHeight = 190, .columns = 3};
// Two digits pad the numbers in the frame names, as in 07.
constexpr Grid bossGrid{.frameWidth = 461, .frameHeight = 307, .columns = 4, .digits = 2};
// The four runs of a fighter come to 57 frames, so 7 columns take nine rows, the last with a
// single frame.
constexpr Grid entGrid{.frameWidth = 259, .frameHeight = 173, .columns = 7};
constexpr Grid firstMageGrid{.frameWidth = 176, .frameHeight = 158, .columns = 5};
constexpr Grid wideMageGrid{.frameWidth = 196, .frameHeight = 158, .columns = 10};
constexpr Grid orcGrid{.frameWidth = 240, .frameHeight = 160, .columns = 8};
constexpr Grid skullGrid{.frameWidth = 230, .frameHeight = 160, .columns = 8};

std::vector<FrameRun> heroRuns(const std::string& idle)
{
    return {{Action::idle, idle, 12}, {Action::walk, "Walking_", 18}};
}

std::vector<FrameRun> fighterRuns(const std::string& figure, const std::string& attack = "Attacking_",
                                  const std::string& idle = "Idle Blinking_")
{
    // In this order the attack has frames 1 to 12, dying 13 to 27, idle 28 to 39 and walking 40 to
    // 57.
    return {{Action::attack, figure + attack, 12},
            {Action::dying, figure + "Dying_", 15},
            {Action::idle, figure + idle, 12},
            {Action::walk, figure + "Walking_", 18}};
}

void addEnemies(Layouts& layouts)
{
    const auto add = [&](std::string_view stem, const Grid& grid, std::vector<FrameRun> runs) {
        // `try_emplace` leaves an existing entry alone, so if two layouts had the same path, the
        // first would stay.
        layouts.try_emplace(enemySheetPath(stem), grid, std::move(runs));
    };

    int variant = 0;
    for (const std::string word : {"one", "two", "three"}) {
        // Keeps the number in step with the word: `enttwo` has frames whose names start with
        // `Ent_02_`.
        ++variant;
        add("ent" + word, entGrid, fighterRuns(fmt::format("Ent_{:02}_", variant)));
        add("orc" + word, orcGrid, fighterRuns(fmt::format("Orc_{:02}_", variant)));
        // The skulls' frame names carry no number. All three sheets use the same names, and only
        // the path tells them apart.
        add("skull" + word, skullGrid, fighterRuns("", "Attacking_", "Idle Blink_"));
    }
    add("mageone", firstMageGrid, fighterRuns("", "Casting Spells_"));
    add("magetwo", wideMageGrid, fighterRuns("Necromancer_03_", "Casting Spells_"));
    // Written out because its runs differ from a fighter's: the attack has 18 frames and the walk
    // 12, under another name. The total is 57 here too.
    add("magethree", wideMageGrid,
        {{Action::attack, "Elemental_01_Casting Spells_", 18},
         {Action::dying, "Elemental_01_Dying_", 15},
         {Action::idle, "Elemental_01_Idle Blinking_", 12},
         {Action::walk, "Elemental_01_Moving_Forward_", 12}});
    // A boss has a walk and nothing else, so `framesOf` gives an empty list for its other actions.
    for (const BossInfo& boss : bosses)
        add(boss.sheet, bossGrid, {{Action::walk, std::string(boss.runPrefix), 18}});
}

/// Layouts of earlier drafts of the cast. No image ships for them.
void addRetired(Layouts& layouts)
{
    layouts.try_emplace("assets/images/spritesheets/heroes/previous/velmo", heroGrid, heroRuns("Idle_Blink_"));
    layouts.try_emplace("assets/images/spritesheets/heroes/previous/velmoP",
                        Grid{.frameWidth = 260, .frameHeight = 190, .columns = 7},
                        fighterRuns("", "Attacking_", "Idle_Blink_"));
    // These frames are packed without a grid, so each has its own x, y, width and height.
    layouts.try_emplace("assets/images/todelete/player", SpriteLayout({{"dead1", {38, 66, 39, 58}},
                                                                       {"dead2", {0, 66, 38, 56}},
                                                                       {"dead3", {0, 198, 58, 40}},
                                                                       {"dead4", {58, 198, 62, 10}},
                                                                       {"walk1", {55, 0, 31, 66}},
                                                                       {"walk2", {43, 132, 45, 66}},
                                                                       {"walk3", {0, 132, 43, 66}},
                                                                       {"walk4", {77, 66, 42, 66}},
                                                                       {"walk5", {86, 0, 35, 66}},
                                                                       {"walk6", {0, 0, 26, 66}},
                                                                       {"walk7", {26, 0, 29, 66}}}));
    layouts.try_emplace("assets/images/todelete/zombieFast", SpriteLayout({{"dead1", {0, 0, 83, 50}},
                                                                           {"dead2", {0, 50, 89, 22}},
                                                                           {"run1", {0, 72, 93, 73}},
                                                                           {"run2", {0, 145, 90, 69}},
                                                                           {"run3", {0, 214, 106, 54}},
                                                                           {"run4", {0, 268, 114, 78}},
                                                                           {"run5", {0, 346, 122, 79}},
                                                                           {"run6", {0, 425, 116, 61}},
                                                                           {"run7", {0, 486, 99, 52}}}));
}

Layouts allLayouts()
{
    Layouts layouts;
    for (const HeroInfo& hero : heroes)
        layouts.try_emplace(hero.sheetPath(), heroGrid, heroRuns("Idle_"));
    addEnemies(layouts);
    addRetired(layouts);
    return layouts;
}

}  // namespace

// The loops must read `runs`, since `frameRuns` has been moved from by then.
SpriteLayout::SpriteLayout(const Grid& grid, std::vector<FrameRun> frameRuns) : runs(std::move(frameRuns))
{
    int frameCount = 0;
    // Names count from 0 within each run, while frame numbers count from 1 across the whole sheet:
    // a boss's first frame ends in 00 and is number 1, and its last ends in 17 and is number 18.
    for (const FrameRun& run : runs)
        for (int i = 0; i < run.count; ++i)
            frameIndex.emplace(fmt::format("{}{:0{}}", run.prefix, i, grid.digits), ++frameCount);
    // Made after the loops, because it needs the total number of frames.
    sheet = engine::SheetLayout::grid(grid.frameWidth, grid.frameHeight, grid.columns, frameCount);
}

// Such a layout has no runs, so its frames can be found by name but not by action.
SpriteLayout::SpriteLayout(const std::vector<std::pair<std::string, engine::PixelRect>>& namedFrames)
{
    for (const auto& [name, frame] : namedFrames) {
        sheet.frames.push_back(frame);
        // The content reaches as far as the outermost frame: for the player 121 across, from
        // walk5, and 238 down, from dead3.
        sheet.contentWidth = std::max(sheet.contentWidth, frame.x + frame.width);
        sheet.contentHeight = std::max(sheet.contentHeight, frame.y + frame.height);
        // Taken after the frame was added, so that the numbers start from 1 as they do on a grid.
        frameIndex.emplace(name, static_cast<int>(sheet.frames.size()));
    }
}

std::optional<int> SpriteLayout::getFrameIndex(std::string_view name) const
{
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> SpriteLayout::framesOf(Action action) const
{
    std::vector<int> frames;
    // Counts through the runs of other actions too, which keeps the numbers equal to those that
    // the constructor gave: a hero's walk is 13 to 30.
    int number = 1;
    for (const FrameRun& run : runs)
        for (int i = 0; i < run.count; ++i, ++number)
            if (run.action == action)
                frames.push_back(number);
    return frames;
}

const SpriteLayout& spriteLayout(const std::string& path)
{
    // Built once and never changed afterwards, so the returned reference stays good until the
    // program ends. A path without a layout throws `std::out_of_range`.
    static const Layouts layouts = allLayouts();
    return layouts.at(path);
}

// The keys of the enemy layouts are made here, so a path made with the same stem finds its layout.
// It has no file extension.
std::string enemySheetPath(std::string_view stem)
{
    return fmt::format("assets/images/spritesheets/enemies/{}", stem);
}

}  // namespace game
