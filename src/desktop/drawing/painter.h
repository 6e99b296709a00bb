#pragma once

#include "desktop/drawing/rounded_box.h"
#include "desktop/drawing/texture_cache.h"
#include "desktop/fonts.h"

#include <tuple>

namespace desktop {

/// Draws the game's screen with an SDL renderer, as large as fits and between black bars if need be. Texts and shapes
/// are rasterised here at their size in pixels, so they look the same with every renderer.
class Painter : public engine::Graphics {
public:
    Painter(SDL_Renderer& renderer, const engine::Rect& screen, const std::filesystem::path& resourceFolder);

    void setTextureFilter(engine::TextureFilter filter) override { pictureFilter = filter; }
    std::vector<std::shared_ptr<engine::Texture>> loadTextures(const std::vector<std::string>& files) override;
    double textWidth(const std::string& line, const engine::Font& font) override { return fonts.textWidth(line, font); }

    void clear(engine::Color background) override;
    void drawTexture(const engine::Texture& texture, const engine::PixelRect& part, const engine::Rect& box,
                     const engine::Transform& transform, engine::Color tint) override;
    void drawRect(const engine::Rect& box, const engine::Paint& paint, const engine::Transform& transform) override;
    void drawText(const std::string& line, const engine::Font& font, const engine::Rect& box,
                  const engine::Transform& transform, engine::Color color) override;

private:
    using TextKey = std::tuple<double, std::string, std::string>;  ///< the size in pixels, the font and the line

    bool isInView(const engine::Rect& pixels) const;
    void fill(const engine::Rect& pixels, engine::Color color);
    void copy(const Texture& texture, const engine::PixelRect& part, const engine::Rect& box,
              const engine::Transform& toPixels, engine::Color tint);
    void drawUpright(const RoundedBox& shape, engine::Vec2 corner, engine::Color color);
    void drawTransformed(const RoundedBox& shape, const engine::Rect& box, const engine::Transform& toPixels,
                         engine::Color color);

    SDL_Renderer& renderer;
    bool isSoftware;
    engine::Rect screen;
    std::filesystem::path resourceFolder;
    Fonts fonts;
    engine::TextureFilter pictureFilter = engine::TextureFilter::linear;

    engine::Transform view;  ///< from content units to pixels
    engine::Rect viewPixels;
    TextureCache<TextKey> texts;
    TextureCache<RoundedBox> uprightShapes;
    TextureCache<RoundedBox> transformedShapes;
};

}  // namespace desktop
