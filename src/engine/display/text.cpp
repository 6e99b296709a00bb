/*
 * Breaks text into measured lines, shrinks the font until they fit, and draws them with an
 * optional shadow. Layout runs at construction and when the content changes, leaving the lines,
 * the font and the node's size in agreement. Drawing relies on those stored results and measures
 * nothing.
 */
#include "engine/display/text.h"

#include "engine/display/stage.h"

#include <sstream>

namespace engine {
namespace {

constexpr double smallestFontSize = 6;
constexpr double shadowDropPerFontSize = 0.07;

double shareOfSlackOnTheLeft(Align align)
{
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

}  // namespace

Text::Text(Stage& stage, std::string_view text, const TextStyle& style, Vec2 position)
    : Node(stage), content(text), textStyle(style)
{
    this->position = position;
    layOut();
}

void Text::setText(std::string_view text)
{
    if (text == content)
        return;
    content = text;
    layOut();
}

double Text::widestLine() const
{
    double widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

void Text::layOut()
{
    const auto exceeds = [](double extent, double limit) { return limit > 0 && extent > limit; };
    // Starts again from the style's size, so shorter text can grow back. Lines are broken anew at
    // each size because widths change with the font. From 20, text that first fits at 17 takes
    // four passes; at 6 or below the loop stops even if the text is still too large.
    for (font = textStyle.font;; --font.size) {
        breakLines();
        size = {std::max(textStyle.wrapWidth, widestLine()), font.lineHeight() * static_cast<double>(lines.size())};
        const bool fits = !exceeds(widestLine(), textStyle.fitInto.x) && !exceeds(size.y, textStyle.fitInto.y);
        if (fits || font.size <= smallestFontSize)
            return;
    }
}

void Text::breakLines()
{
    lines.clear();
    const auto measured = [&](const std::string& text) { return Line{text, stage.graphics.textWidth(text, font)}; };
    std::istringstream paragraphs(content);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (textStyle.wrapWidth == 0) {
            lines.push_back(measured(paragraph));
            continue;
        }
        Line line{"", 0};
        std::istringstream words(paragraph);
        for (std::string word; std::getline(words, word, ' ');) {
            Line longer = measured(line.text.empty() ? word : line.text + ' ' + word);
            // With a wrap width of 100, a line of 70 that a new word would take to 115 is stored,
            // and the word starts the next line. A word too wide by itself stays whole on its own
            // line.
            if (longer.width > textStyle.wrapWidth && !line.text.empty()) {
                lines.push_back(line);
                longer = measured(word);
            }
            line = longer;
        }
        // Also stores the empty line of an empty paragraph, which keeps blank lines in the text.
        lines.push_back(line);
    }
}

void Text::draw(Graphics& graphics, const Transform& transform, double opacity) const
{
    const auto drawLines = [&](Vec2 corner, Color color) {
        for (const Line& line : lines) {
            // A line of 140 in a node 200 wide has 60 to spare, so centring indents it by 30.
            const Vec2 indent{(size.x - line.width) * shareOfSlackOnTheLeft(textStyle.align), 0};
            graphics.drawText(line.text, font, Rect::at(corner + indent, {line.width, font.lineHeight()}), transform,
                              color.faded(opacity));
            corner.y += font.lineHeight();
        }
    };
    // Drawn first so that it lies beneath the letters. At font size 20 it is shifted by 0.7 to the
    // right and 1.4 down.
    if (textStyle.shadow.a > 0)
        drawLines(box().topLeft() + Vec2{0.5, 1} * font.size * shadowDropPerFontSize, textStyle.shadow);
    drawLines(box().topLeft(), textStyle.color);
}

}  // namespace engine
