#pragma once

#include "engine/display/button.h"

namespace engine {

/// Covers the screen and takes every touch from what lies beneath. Add it to the stage's system layer.
class Modal : public Group {
public:
    Modal(Stage& stage, Color backdrop);
};

/// A modal that shows a paper card over the dimmed game. Fill `card` downwards from its origin, which is the middle of
/// its top edge, and then call `finishCard`.
class CardModal : public Modal {
public:
    static constexpr double cardWidth = 560;
    static constexpr Vec2 buttonSize{220, 60};
    static constexpr Color ink = Color::hex(0x2b1b33);
    static constexpr Color accent = Color::hex(0x494d7e);

protected:
    explicit CardModal(Stage& stage);

    /// The button closes the card, and then runs `action` if there is one. Its label is also its id.
    void addClosingButton(const std::string& label, Vec2 place, std::function<void()> action = {});
    /// Puts the paper behind what was added, and centres the card on the screen.
    void finishCard(double height);

    Group& card;
};

struct DialogContent {
    struct Choice {
        std::string label;  ///< also the id of its button
        std::function<void()> action{};
    };

    std::string title;
    std::string message;
    std::vector<Choice> choices;
};

/// The platform's alert: a card with a title, a message and a row of buttons, any of which closes it. The game's time
/// runs on beneath it.
class Dialog : public CardModal {
public:
    Dialog(Stage& stage, const DialogContent& content);
};

}  // namespace engine
