/*
 * Works out the shared places from the edges of the screen, and adds ready-made pieces to the
 * `view` that the scene handed over. Later pieces lie over earlier ones, so a panel is added
 * before its contents, or the text is brought to the front when the panel had to wait for its
 * measured size. `slideIn` comes last for a piece, because it takes the node's position and size
 * at that moment as the goal and the distance.
 */
#include "game/scenes/widgets.h"

#include "engine/display/image.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "game/classes/hero_sheet.h"

#include <algorithm>

namespace game {
namespace {

using engine::Color;

constexpr double margin = 25;
constexpr double bandHeight = 125;  ///< of the header, and of the footer
constexpr double panelPadding = 9;
constexpr double cardMargin = 4;

constexpr Color plum = Color::hex(0x2b1b33);

/// Dark enough for white text, in a wooden rim that is outlined like the pictures.
void addFramedShade(engine::Group& parent, const Rect& area)
{
    constexpr double radius = 20;
    // The wide plum outline goes first, so that plum still shows beside the narrower wooden one.
    // In the other order it would cover the wood.
    parent.add<engine::Shape>(area, engine::Paint{Color::hex(0x251a3d).faded(0.9), radius, plum, 10});
    parent.add<engine::Shape>(area, engine::Paint{engine::transparent, radius, Color::hex(0xcf8f4b), 4});
}

/// One cell of an area that is divided evenly. Cells are numbered row by row, from 0.
Rect gridCell(const Rect& area, std::size_t columns, std::size_t rows, std::size_t index)
{
    const Vec2 size{area.size().x / static_cast<double>(columns), area.size().y / static_cast<double>(rows)};
    // The remainder gives the column and the whole quotient the row: in a grid of 5 columns, index
    // 7 is column 2 of row 1.
    const Vec2 cell{static_cast<double>(index % columns), static_cast<double>(index / columns)};
    return Rect::at(area.topLeft() + cell * size, size);
}

}  // namespace

engine::ButtonLook iconLook(const std::string& stem, double side)
{
    return {.size = {side, side}, .image = stem + ".png", .pressedImage = stem + "_over.png"};
}

Vec2 Widgets::headerCentre() const
{
    return {edges.cx, edges.top + bandHeight / 2};
}

Vec2 Widgets::corner(Edge side, double width) const
{
    // The place is a middle, so half the width is added to keep the outer side at the margin:
    // something 190 wide stands 25 + 95 = 120 from the edge.
    const double inset = margin + width / 2;
    return {side == Edge::left ? edges.left + inset : edges.right - inset, headerCentre().y};
}

Rect Widgets::body() const
{
    return {edges.left + margin, edges.top + bandHeight, edges.right - margin, edges.bottom - bandHeight};
}

Vec2 Widgets::modeButtonPlace(Edge side) const
{
    // The gap is what the two buttons and the outer margins leave, up to 70. An `acw` of 960 gives
    // 960 - 930 = 30, and so an offset of 235; from 1000 on, the offset stays at 255.
    const double gap = std::min(edges.acw - 2 * (margin + modeButtonSize.x), 70.0);
    const double offset = (modeButtonSize.x + gap) / 2;
    return {side == Edge::left ? edges.cx - offset : edges.cx + offset, edges.cy};
}

engine::TextStyle Widgets::lettering(double size, double widthLimit, Color color) const
{
    return {.font = {font, size}, .color = color, .fitInto = {widthLimit, 0}, .shadow = plum};
}

engine::ButtonLook Widgets::woodenLook(Vec2 size, std::string_view label, double fontSize, Vec2 labelOffset) const
{
    constexpr double shareInsideTheRim = 0.8;
    // A shifted label comes nearer to the rim on one side, so its limit shrinks by twice the
    // shift. On a button 345 wide the limit is 276, and with a shift of 20 it is 236.
    return {.size = size,
            .image = "assets/images/menu/general_button.png",
            .label = std::string(label),
            .labelStyle = lettering(fontSize, size.x * shareInsideTheRim - 2 * std::abs(labelOffset.x)),
            .labelOffset = labelOffset};
}

void Widgets::menuBackdrop()
{
    const auto add = [&](const std::string& name, Vec2 size, Vec2 place, Vec2 anchor) {
        view.add<engine::Image>("assets/images/menu/" + name + ".png", size, place).anchor = anchor;
    };
    constexpr Vec2 land{1152, 768};
    // Each half of the land reaches 1 past the centre, so the two overlap by 2 and no seam opens
    // between them.
    constexpr double overlap = 1;
    add("menuLandBG", land, {edges.cx + overlap, edges.bottom}, {1, 1});
    add("menuLandBG", land, {edges.cx - overlap, edges.bottom}, {0, 1});

    constexpr Vec2 foliage{500, 327};
    // Each anchor is the picture's own corner that meets the same corner of the screen.
    add("menuBGpart01", foliage, {edges.left, edges.top}, {0, 0});
    add("menuBGpart02", foliage, {edges.right, edges.top}, {1, 0});
    add("menuBGpart03", foliage, {edges.left, edges.bottom}, {0, 1});
    add("menuBGpart04", foliage, {edges.right, edges.bottom}, {1, 1});
}

engine::Button& Widgets::menuBackButton(std::string id, Edge side, Action action)
{
    const engine::ButtonLook look = iconLook("assets/images/menu/button_left", 100);
    auto& arrow = view.add<engine::Button>(std::move(id), look, corner(side, look.size.x), std::move(action));
    // The picture points left, so the arrow at the right edge is turned round.
    arrow.rotation = side == Edge::right ? 180 : 0;
    return arrow;
}

void Widgets::addCornerButton(std::string id, std::string_view label, double fontSize, Action action)
{
    auto& button = view.add<engine::Button>(std::move(id), woodenLook(cornerButtonSize, label, fontSize),
                                            corner(Edge::left, cornerButtonSize.x), std::move(action));
    slideIn(button, Edge::left, 400ms);
}

void Widgets::addPanel(const Rect& area)
{
    addFramedShade(view, area);
}

void Widgets::addCard(const Rect& area)
{
    view.add<engine::Shape>(area, engine::Paint{.fill = Color::hex(0x8f8fe0).faded(0.2), .cornerRadius = 14});
}

std::vector<Rect> Widgets::addList(const Rect& area, std::size_t entries)
{
    addPanel(area);
    // The entries must be an even number, at least 2, to fill both columns. With 8 there are 4
    // rows, and index 5 lands in the right column, second from the top.
    const std::size_t rows = entries / 2;
    std::vector<Rect> cards;
    for (std::size_t index = 0; index < entries; ++index) {
        const Rect column = gridCell(area.grown(-panelPadding), 2, 1, index / rows);
        cards.push_back(gridCell(column, 1, rows, index % rows).grown(-cardMargin));
        addCard(cards.back());
    }
    return cards;
}

void Widgets::addTitle(std::string_view title)
{
    const Vec2 place = headerCentre();
    // The text is added first because the panel is sized from it: a title 300 wide gets a panel of
    // 380, and a short one gets at least 280. The panel then covers the text until `toFront`.
    auto& text = view.add<engine::Text>(title, lettering(30, 400, gold), place);
    addPanel(Rect::around(place, {std::max(text.size.x + 80, 280.0), std::max(text.size.y + 16, 72.0)}));
    text.toFront();
}

void Widgets::addFootnote(std::string_view note, double fontSize)
{
    constexpr Vec2 padding{22, 10};
    const engine::Font bold{engine::systemFontBold, fontSize};
    const double widest = edges.contentWidth - 2 * (margin + padding.x);
    // Lines of about the same length, so that no word is left alone on the last.
    const double length = stage.graphics.textWidth(std::string(note), bold);
    // The length is shared out over the fewest lines that can hold it, with three font sizes to
    // spare because lines break between words. With a length of 1000, a `widest` of 800 and size
    // 20, two lines give 500 + 60 = 560.
    const double wrapWidth = std::min(length / std::ceil(length / widest) + 3 * fontSize, widest);

    // A group, so that the panel and its text slide in as one.
    auto& footnote = view.add<engine::Group>(Vec2{edges.cx, edges.bottom - bandHeight / 2});
    auto& text = footnote.add<engine::Text>(note, engine::TextStyle{.font = bold, .wrapWidth = wrapWidth});
    // Sized by the widest line as it was really broken, not by the wrap width, so that the panel
    // fits closely. `slideIn` needs this size for its distance.
    footnote.size = Vec2{text.widestLine(), text.size.y} + padding * 2;
    addFramedShade(footnote, footnote.box());
    text.toFront();
    slideIn(footnote, Edge::bottom, 400ms);
}

engine::Button& Widgets::addPortrait(std::size_t index, const std::string& file, std::string_view caption,
                                     Action action)
{
    // Five columns and two rows, so the index runs from 0 to 9 and the second row starts at 5.
    const Rect cell = gridCell(body().grown(-panelPadding), 5, 2, index);
    addCard(cell.grown(-cardMargin));
    // Both pictures are the same file, so a press shows only in the caption's colour. The caption
    // is 84 below a picture that is itself raised by 13, and so 71 below the middle of the cell.
    const engine::ButtonLook look{.size = {129, 129},
                                  .image = file,
                                  .pressedImage = file,
                                  .label = std::string(caption),
                                  .labelStyle = lettering(22, cell.size().x - 22),
                                  .labelOffset = {0, 84},
                                  .pressedLabelColor = gold};
    return view.add<engine::Button>(std::to_string(index + 1), look, cell.centre() - Vec2{0, 13}, std::move(action));
}

engine::Sprite& Widgets::addIdleHero(engine::Group& parent, Hero hero, Vec2 place)
{
    auto& sprite = parent.add<engine::Sprite>(loadHeroSheet(stage.graphics, hero), place);
    sprite.scale = {0.4, 0.4};
    return sprite;
}

void Widgets::slideIn(engine::Node& node, Edge from, Millis delay) const
{
    // Kept before the node is moved. The move happens at once, so the node waits out of sight
    // during the delay.
    const Vec2 rest = node.position;
    // A whole size away, which also hides the ornaments that stick out of a button.
    if (from == Edge::left || from == Edge::right)
        node.position.x = from == Edge::left ? edges.left - node.size.x : edges.right + node.size.x;
    else
        node.position.y = from == Edge::top ? edges.top - node.size.y : edges.bottom + node.size.y;
    node.animate({.x = rest.x, .y = rest.y, .time = 1000ms, .delay = delay, .easing = engine::easing::easeOut});
}

}  // namespace game
