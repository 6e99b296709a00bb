#pragma once

#include "engine/display/button.h"
#include "engine/display/sprite.h"
#include "game/data/heroes.h"
#include "game/globals.h"
#include "game/vocabulary.h"

namespace game {

/// A button whose picture is `<stem>.png`, and `<stem>_over.png` while it is pressed.
engine::ButtonLook iconLook(const std::string& stem, double side);

/// The pieces that the menu screens are made of, and the places that they share. A screen has three bands: a header
/// with the title between two corner buttons, a body, and a footer for a note.
class Widgets {
public:
    using Action = std::function<void()>;
    enum class Edge { left, right, top, bottom };

    static constexpr engine::Color gold = engine::Color::hex(0xffc845);
    static constexpr Vec2 cornerButtonSize{190, 102};
    static constexpr Vec2 modeButtonSize{440, 236};

    Widgets(engine::Stage& stage, engine::Group& view, const ScreenEdges& edges, std::string_view font)
        : stage(stage), view(view), edges(edges), font(font)
    {}

    Vec2 headerCentre() const;
    /// The middle of something this wide at the left or the right end of the header.
    Vec2 corner(Edge side, double width) const;
    Rect body() const;

    /// The middle of the left or the right one of two mode buttons.
    Vec2 modeButtonPlace(Edge side) const;

    /// Lettering in the language's font, which shrinks to stay within a width.
    engine::TextStyle lettering(double size, double widthLimit, engine::Color color = engine::white) const;
    engine::ButtonLook woodenLook(Vec2 size, std::string_view label, double fontSize, Vec2 labelOffset = {}) const;

    void menuBackdrop();
    /// It points at the edge whose corner it stands in.
    engine::Button& menuBackButton(std::string id, Edge side, Action action);
    /// The wooden button that slides into the top left corner.
    void addCornerButton(std::string id, std::string_view label, double fontSize, Action action);
    void addPanel(const Rect& area);

    /// A panel over the area, with two columns of cards. Returns the cards: the left column from the top, and then the
    /// right one.
    std::vector<Rect> addList(const Rect& area, std::size_t entries);
    void addTitle(std::string_view title);
    /// Rises into the footer.
    void addFootnote(std::string_view note, double fontSize);
    /// One of the ten captioned pictures that fill the body. Its id is its number, counted from 1.
    engine::Button& addPortrait(std::size_t index, const std::string& file, std::string_view caption, Action action);
    engine::Sprite& addIdleHero(engine::Group& parent, Hero hero, Vec2 place);

    /// Puts a node beyond an edge of the screen, and brings it back to where it stood.
    void slideIn(engine::Node& node, Edge from, Millis delay) const;

private:
    /// A lighter patch of a panel, which holds one entry of a list or a grid.
    void addCard(const Rect& area);

    engine::Stage& stage;
    engine::Group& view;
    const ScreenEdges& edges;
    std::string_view font;
};

}  // namespace game
