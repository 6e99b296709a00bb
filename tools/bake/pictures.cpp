/*
 * Turns the drawings under the art folder into PNG files, by way of a list of jobs. Building the
 * list already opens each drawing, to learn which files it depends on, and a job's function opens
 * it again to render it. A sheet is put together frame by frame in the cells of the game's layout,
 * a portrait is one box of the same figure, and a still is rendered whole. Faults in a picture are
 * thrown by the job's function.
 */
#include "bake/pictures.h"

#include "bake/canvas.h"
#include "bake/motion.h"
#include "game/data/bosses.h"
#include "game/data/heroes.h"
#include "game/spritesheets/layouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace bake {
namespace {

constexpr int portraitSide = 258;
constexpr double sheetSoftness = 0.12;
constexpr double doubleSizeSoftness = 0.18;

// The attribute holds names parted by white space: "walk wings" gives motions/walk.json, then
// motions/wings.json. The order must be kept, as Motion lets the later file win. No attribute
// reads as an empty string and gives no files.
std::vector<fs::path> motionFiles(const Drawing& figure, const fs::path& art)
{
    std::vector<fs::path> files;
    std::istringstream names(figure.root().attribute("data-motions").value());
    for (std::string name; names >> name;)
        files.push_back(art / "motions" / (name + ".json"));
    return files;
}

/// Returns what is wrong with its frames. The sheet is written even then, so that the artist can look at it.
std::vector<std::string> drawSheet(const fs::path& source, const Motion& motion, const game::SpriteLayout& layout,
                                   const fs::path& target)
{
    Canvas sheet(layout.getSheet().contentWidth, layout.getSheet().contentHeight);
    std::vector<std::string> flaws;
    // One iterator walks the cells through all the runs, so the layout must list its frames run by
    // run, in the same order, with a cell for every frame.
    auto cell = layout.getSheet().frames.begin();
    for (const game::FrameRun& run : layout.getRuns()) {
        // Empty at the start of each run, and an empty optional equals no canvas, so a run may
        // begin with the picture that ended the last one.
        std::optional<Canvas> previous;
        for (int i = 0; i < run.count; ++i, ++cell) {
            // Opened afresh for each frame, because pose starts from the parts at rest.
            Drawing figure(source);
            motion.pose(figure, run, i);
            Canvas frame(cell->width, cell->height, figure);
            const bool isCut = frame.isCut();
            frame.soften(sheetSoftness);
            if (frame.isBlank())
                flaws.push_back(fmt::format("{}{} is blank", run.prefix, i));
            else if (isCut)
                flaws.push_back(fmt::format("{}{} is cut by its cell", run.prefix, i));
            else if (frame == previous)
                flaws.push_back(fmt::format("{}{} repeats the frame before it", run.prefix, i));
            sheet.paste(frame, cell->x, cell->y);
            previous = std::move(frame);
        }
    }
    sheet.save(target);
    return flaws;
}

Job sheetJob(const fs::path& art, const fs::path& source, const std::string& sheetPath)
{
    const game::SpriteLayout& layout = game::spriteLayout(sheetPath);
    const Drawing figure(source);
    const std::vector<fs::path> motions = motionFiles(figure, art);
    std::vector<fs::path> sources = figure.sources();
    sources.insert(sources.end(), motions.begin(), motions.end());

    // The layout belongs to the game and is not among the sources, so the recipe spells it out: a
    // 512x256 sheet with runs "a" of 4 frames and "b" of 6 gives "512x256 a4 b6".
    std::string recipe = fmt::format("{}x{}", layout.getSheet().contentWidth, layout.getSheet().contentHeight);
    for (const game::FrameRun& run : layout.getRuns())
        recipe += fmt::format(" {}{}", run.prefix, run.count);

    // The paths are copied, since the function outlives this call. The layout is held by reference
    // and must live until the job is done.
    return {sheetPath + ".png", sources, recipe, [=, &layout](const fs::path& target) {
                const std::vector<std::string> flaws = drawSheet(source, Motion(motions), layout, target);
                if (!flaws.empty())
                    throw std::runtime_error(fmt::format("{}", fmt::join(flaws, "; ")));
            }};
}

Job portraitJob(const fs::path& source, const std::string& output)
{
    return {output, Drawing(source).sources(), "", [source](const fs::path& target) {
                Drawing figure(source);
                const pugi::xml_attribute box = figure.root().attribute("data-portrait");
                if (!box)
                    throw std::runtime_error("it has no data-portrait box");
                // Narrows the view to the box. pugixml ignores an assignment to an attribute that
                // is not there, so the figure needs a viewBox already.
                figure.root().attribute("viewBox") = box.value();
                Canvas portrait(portraitSide, portraitSide, figure);
                portrait.soften(doubleSizeSoftness);
                portrait.save(target);
            }};
}

void drawStill(const fs::path& source, const fs::path& target)
{
    Drawing drawing(source);
    const int width = drawing.root().attribute("width").as_int();
    const int height = drawing.root().attribute("height").as_int();
    double skipped = 0;
    double shownWidth = width;
    // The third number is the width in drawing units: "0 0 320 180" gives 320, and a picture 640
    // wide is then softened. Without a viewBox the reads fail and shownWidth stays equal to width,
    // so nothing is softened.
    std::istringstream(drawing.root().attribute("viewBox").value()) >> skipped >> skipped >> shownWidth;

    Canvas picture(width, height, drawing);
    if (picture.isBlank())
        throw std::runtime_error("the picture is blank");
    if (width >= 2 * shownWidth)
        picture.soften(doubleSizeSoftness);
    picture.save(target);
}

}  // namespace

std::vector<Job> pictureJobs(const fs::path& art)
{
    std::vector<Job> jobs;
    const auto drawingsIn = [&](const char* folder) {
        std::vector<fs::path> files = filesIn(art / folder, ".svg");
        std::erase_if(files, [](const fs::path& file) { return file.filename().string().starts_with('_'); });
        return files;
    };

    for (const fs::path& source : drawingsIn("figures/enemies"))
        jobs.push_back(sheetJob(art, source, game::enemySheetPath(source.stem().string())));
    for (const game::BossInfo& boss : game::bosses) {
        const fs::path source = art / "figures/bosses" / fmt::format("{}.svg", boss.name);
        jobs.push_back(sheetJob(art, source, game::enemySheetPath(boss.sheet)));
        jobs.push_back(portraitJob(source, boss.portraitFile()));
    }
    for (const game::HeroInfo& hero : game::heroes) {
        const fs::path source = art / "figures/heroes" / fmt::format("{}.svg", hero.picture);
        jobs.push_back(sheetJob(art, source, hero.sheetPath()));
        jobs.push_back(portraitJob(source, hero.portraitFile()));
    }
    for (const fs::path& source : drawingsIn("images")) {
        // For example, art/images/title.svg becomes assets/images/title.png.
        const fs::path output = "assets" / source.lexically_relative(art).replace_extension(".png");
        jobs.push_back({output.string(), Drawing(source).sources(), "",
                        [source](const fs::path& target) { drawStill(source, target); }});
    }
    return jobs;
}

}  // namespace bake
