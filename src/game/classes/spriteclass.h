#pragma once

#include "engine/display/sprite.h"
#include "game/data/enemy_types.h"

#include <map>

namespace game {

/// The sheets of all 22 enemies, each with the sequences "walk" and "death".
class EnemyCatalogue {
public:
    explicit EnemyCatalogue(engine::Graphics& graphics) : graphics(graphics) {}

    static int variantCount(EnemyKind kind);

    /// Loads every sheet, for good, so that making an enemy loads nothing. Only the first call does any work.
    void load();
    /// Variants count from 0. A boss's is its place in `bosses`.
    std::shared_ptr<const engine::ImageSheet> sheetOf(EnemyKind kind, int variant);

private:
    engine::Graphics& graphics;
    std::map<std::string, std::shared_ptr<const engine::ImageSheet>> sheetsByPath;
};

}  // namespace game
