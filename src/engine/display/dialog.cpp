/*
 * Builds cards that cover the game. The backdrop goes in first and the card over it, and the
 * content is then stacked downwards while its height is added up. The paper comes last, because
 * only then is the height known.
 */
#include "engine/display/dialog.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"

namespace engine {
namespace {

constexpr double padding = 30;
constexpr double gap = 18;
constexpr Color paper = Color::hex(0xfbf5ef);

}  // namespace

Modal::Modal(Stage& stage, Color backdrop) : Group(stage)
{
    stage.cancelTouches();
    // The handler is empty, since taking the touch is all that the backdrop has to do.
    add<Shape>(stage.screen, Paint{.fill = backdrop}).onTouch = [](const Touch&) {};
}

CardModal::CardModal(Stage& stage) : Modal(stage, black.faded(0.6)), card(add<Group>()) {}

void CardModal::addClosingButton(const std::string& label, Vec2 place, std::function<void()> action)
{
    const ButtonLook look{.size = buttonSize,
                          .paint = Paint{.fill = accent, .cornerRadius = 14},
                          .label = label,
                          .labelStyle = {.font = {systemFontBold, 25}}};
    card.add<Button>(label, look, place, [this, action = std::move(action)] {
        // The card goes first, so `action` may open another one. `action` lives in the button that
        // is removed here, and so relies on removed objects being kept until the callback returns.
        remove();
        if (action)
            action();
    });
}

void CardModal::finishCard(double height)
{
    card.add<Shape>(Rect::at({-cardWidth / 2, 0}, {cardWidth, height}), Paint{.fill = paper, .cornerRadius = 22})
        .toBack();
    card.position = stage.screen.centre() - Vec2{0, height / 2};
}

Dialog::Dialog(Stage& stage, const DialogContent& content) : CardModal(stage)
{
    double height = padding;
    const auto addParagraph = [&](const std::string& words, Font font) {
        auto& text = card.add<Text>(words, TextStyle{.font = font, .color = ink, .wrapWidth = cardWidth - 2 * padding});
        // A text 40 high that starts at 30 is placed by its middle at 50, and the next one starts
        // at 88.
        text.position.y = height + text.size.y / 2;
        height += text.size.y + gap;
    };
    addParagraph(content.title, {systemFontBold, 34});
    addParagraph(content.message, {systemFont, 25});

    const double pitch = buttonSize.x + gap;
    // Centres the row on the card: with a pitch of 238, two buttons lie at -119 and 119, and three
    // at -238, 0 and 238.
    Vec2 place{-pitch * static_cast<double>(content.choices.size() - 1) / 2, height + gap / 2 + buttonSize.y / 2};
    for (const DialogContent::Choice& choice : content.choices) {
        addClosingButton(choice.label, place, choice.action);
        place.x += pitch;
    }
    finishCard(place.y + buttonSize.y / 2 + padding);
}

}  // namespace engine
