#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace engine {

struct ButtonLook {
    Vec2 size{};
    std::string image{};
    std::string pressedImage{};    ///< without one, the button darkens while it is pressed
    std::optional<Paint> paint{};  ///< a plain shape, in place of an image
    std::string label{};
    TextStyle labelStyle{};
    Vec2 labelOffset{};
    std::optional<Color> pressedLabelColor{};
};

/// Acts when a finger that came down on it lifts, unless the finger slid off it first or it was hidden meanwhile. It is
/// a group, so icons and captions added to it travel with it.
class Button : public Group {
public:
    Button(Stage& stage, std::string id, const ButtonLook& look, Vec2 position, std::function<void()> onRelease);

    const std::string& id() const { return buttonId; }

private:
    void handleTouch(const Touch& touch);
    void showPressed(bool pressed);

    std::string buttonId;
    ButtonLook look;
    std::function<void()> onRelease;
    Handle<Node> face;
    Handle<Node> pressedFace;
    Handle<Text> label;
    std::optional<std::int64_t> pressingFinger;
};

}  // namespace engine
