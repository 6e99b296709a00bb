/*
 * Builds a hero's sheet from a single path, which both finds the frame layout and, with ".png"
 * added, names the texture file.
 */
#include "game/classes/hero_sheet.h"

#include "game/spritesheets/layouts.h"
#include "game/vocabulary.h"

namespace game {

std::shared_ptr<const engine::ImageSheet> loadHeroSheet(engine::Graphics& graphics, Hero hero)
{
    const std::string path = infoOf(hero).sheetPath();
    const SpriteLayout& layout = spriteLayout(path);
    const std::string file = path + ".png";
    // Just one file is asked for, so the first texture is the hero's.
    return std::make_shared<engine::ImageSheet>(engine::ImageSheet{
        .file = file,
        .texture = graphics.loadTextures({file}).front(),
        .layout = layout.getSheet(),
        .sequences = {{"idle", layout.framesOf(Action::idle), 500ms}, {"walk", layout.framesOf(Action::walk), 500ms}}});
}

}  // namespace game
