#pragma once

#include "engine/display/node.h"
#include "engine/host/graphics.h"

namespace engine {

enum class Align { left, center, right };

struct TextStyle {
    Font font{};
    Color color = white;
    Align align = Align::center;
    double wrapWidth = 0;  ///< if not 0, lines break between words to stay within it, and the node is this wide
    Vec2 fitInto{};        ///< the font shrinks until the text is no wider and no higher; 0 leaves an axis free
    Color shadow = transparent;
};

/// One or more lines of UTF-8 text. Its `size` follows what it says.
class Text : public Node {
public:
    Text(Stage& stage, std::string_view text, const TextStyle& style, Vec2 position = {});

    const std::string& text() const { return content; }
    void setText(std::string_view text);
    void setColor(Color color) { textStyle.color = color; }

    const TextStyle& style() const { return textStyle; }
    /// The size that the font was shrunk to, or else the style's.
    double fontSize() const { return font.size; }
    /// The width that the letters take, which under `wrapWidth` can be less than the node's.
    double widestLine() const;

protected:
    void draw(Graphics& graphics, const Transform& transform, double opacity) const override;

private:
    struct Line {
        std::string text;
        double width;
    };

    void layOut();
    void breakLines();

    std::string content;
    TextStyle textStyle;
    Font font;
    std::vector<Line> lines;
};

}  // namespace engine
