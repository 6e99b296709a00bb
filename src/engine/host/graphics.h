#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/display/sheet_layout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture that the host has made ready for drawing.
class Texture {
public:
    virtual ~Texture() = default;
    virtual PixelRect pixels() const = 0;
};

inline constexpr std::string_view systemFont = "system";
inline constexpr std::string_view systemFontBold = "system-bold";

struct Font {
    std::string_view name = systemFont;  ///< one of the system fonts, or a font file's path without its extension
    double size = 20;

    double lineHeight() const { return size * 1.2; }
};

/// How a rectangle is painted. The stroke is centred on its edge.
struct Paint {
    Color fill = white;
    double cornerRadius = 0;
    Color stroke = transparent;
    double strokeWidth = 0;
};

enum class TextureFilter { linear, nearest };

/// Drawing and text measuring, as a host provides them. Everything is in content units.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Applies to the pictures loaded from now on.
    virtual void setTextureFilter(TextureFilter filter) = 0;
    /// One texture for each file. A file that cannot be loaded is reported and gives null.
    virtual std::vector<std::shared_ptr<Texture>> loadTextures(const std::vector<std::string>& files) = 0;
    /// The width of one line of text, whatever the size of the window.
    virtual double textWidth(const std::string& line, const Font& font) = 0;

    /// Begins a frame.
    virtual void clear(Color background) = 0;
    virtual void drawTexture(const Texture& texture, const PixelRect& part, const Rect& box, const Transform& transform,
                             Color tint) = 0;
    virtual void drawRect(const Rect& box, const Paint& paint, const Transform& transform) = 0;
    /// `box` is as wide as the line measures and one line high.
    virtual void drawText(const std::string& line, const Font& font, const Rect& box, const Transform& transform,
                          Color color) = 0;
};

}  // namespace engine
