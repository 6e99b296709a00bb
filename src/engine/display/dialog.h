#pragma once

#include "engine/display/button.h"

namespace engine {

/// Covers the screen and takes every touch from what lies beneath. Add it to the stage's system layer.
class Modal : public Group {
public:
    Modal(Stage& stage, Color backdrop);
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
class Dialog : public Modal {
public:
    Dialog(Stage& stage, const DialogContent& content);
};

}  // namespace engine
