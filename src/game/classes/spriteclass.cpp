/*
 * Loads the enemy sheets in one batch and hands them out by kind and variant. Loading and lookup
 * build the path with the same function, so the keys agree, and `variantCount` sets the range of
 * variants for both the loader and `EnemyFactory`.
 */
#include "game/classes/spriteclass.h"

#include "game/data/bosses.h"
#include "game/spritesheets/layouts.h"

namespace game {
namespace {

constexpr std::array variantWords{"one", "two", "three"};
constexpr std::size_t deathFrameCount = 15;

// Variant 1 of the fast kind gives "skulltwo", and boss 1 gives "badcattwo". A variant out of
// range throws.
std::string sheetPathOf(EnemyKind kind, int variant)
{
    static const std::map<EnemyKind, std::string> creatures{
        {EnemyKind::normal, "orc"}, {EnemyKind::fast, "skull"}, {EnemyKind::tank, "ent"}, {EnemyKind::shoot, "mage"}};
    const auto index = static_cast<std::size_t>(variant);
    return kind == EnemyKind::boss ? enemySheetPath(bosses.at(index).sheet)
                                   : enemySheetPath(creatures.at(kind) + variantWords.at(index));
}

std::vector<engine::Sequence> sequencesOf(const SpriteLayout& layout)
{
    const std::vector<int> walk = layout.framesOf(Action::walk);
    std::vector<int> death = layout.framesOf(Action::dying);
    // A boss has only its walk.
    if (death.empty())
        death.assign(walk.begin(), walk.begin() + deathFrameCount);
    return {{.name = "walk", .frames = walk, .time = 1000ms},
            {.name = "death", .frames = death, .time = 1000ms, .loops = false}};
}

}  // namespace

int EnemyCatalogue::variantCount(EnemyKind kind)
{
    return static_cast<int>(kind == EnemyKind::boss ? bosses.size() : variantWords.size());
}

void EnemyCatalogue::load()
{
    // A filled map is the sign that the work is done.
    if (!sheetsByPath.empty())
        return;
    // Paths, files and textures run in parallel: the same index means the same sheet in all three.
    std::vector<std::string> paths;
    std::vector<std::string> files;
    for (const EnemyType& type : zombieTypes) {
        for (int variant = 0; variant < variantCount(type.kind); ++variant) {
            paths.push_back(sheetPathOf(type.kind, variant));
            files.push_back(paths.back() + ".png");
        }
    }

    // In one call, which the host may spread over several threads.
    const auto textures = graphics.loadTextures(files);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const SpriteLayout& layout = spriteLayout(paths[i]);
        sheetsByPath[paths[i]] = std::make_shared<engine::ImageSheet>(
            engine::ImageSheet{files[i], textures[i], layout.getSheet(), sequencesOf(layout)});
    }
}

std::shared_ptr<const engine::ImageSheet> EnemyCatalogue::sheetOf(EnemyKind kind, int variant)
{
    // Makes the lookup work even if nobody has loaded the sheets beforehand, at the cost of a slow
    // first call.
    load();
    return sheetsByPath.at(sheetPathOf(kind, variant));
}

}  // namespace game
