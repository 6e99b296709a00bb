#include "engine/display/dialog.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"

namespace engine {
namespace {

constexpr double cardWidth = 560;
constexpr double padding = 30;
constexpr double gap = 18;
constexpr Vec2 buttonSize{220, 60};
constexpr Color paper = Color::hex(0xfbf5ef);
constexpr Color ink = Color::hex(0x2b1b33);
constexpr Color accent = Color::hex(0x494d7e);

}  // namespace

Modal::Modal(Stage& stage, Color backdrop) : Group(stage)
{
    stage.cancelTouches();
    add<Shape>(stage.screen, Paint{.fill = backdrop}).onTouch = [](const Touch&) {};
}

Dialog::Dialog(Stage& stage, const DialogContent& content) : Modal(stage, black.faded(0.6))
{
    auto& card = add<Group>();
    double height = padding;
    const auto addParagraph = [&](const std::string& words, Font font) {
        auto& text = card.add<Text>(words, TextStyle{.font = font, .color = ink, .wrapWidth = cardWidth - 2 * padding});
        text.position.y = height + text.size.y / 2;
        height += text.size.y + gap;
    };
    addParagraph(content.title, {systemFontBold, 34});
    addParagraph(content.message, {systemFont, 25});

    const double pitch = buttonSize.x + gap;
    Vec2 place{-pitch * static_cast<double>(content.choices.size() - 1) / 2, height + gap / 2 + buttonSize.y / 2};
    for (const DialogContent::Choice& choice : content.choices) {
        const ButtonLook look{.size = buttonSize,
                              .paint = Paint{.fill = accent, .cornerRadius = 14},
                              .label = choice.label,
                              .labelStyle = {.font = {systemFontBold, 25}}};
        card.add<Button>(choice.label, look, place, [this, action = choice.action] {
            remove();
            if (action)
                action();
        });
        place.x += pitch;
    }
    height = place.y + buttonSize.y / 2 + padding;

    card.add<Shape>(Rect::at({-cardWidth / 2, 0}, {cardWidth, height}), Paint{.fill = paper, .cornerRadius = 22})
        .toBack();
    card.position = stage.screen.centre() - Vec2{0, height / 2};
}

}  // namespace engine
