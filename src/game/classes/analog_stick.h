#pragma once

#include "engine/core/signal.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "game/vocabulary.h"

namespace game {

struct StickProperties {
    Vec2 position{};
    double thumbSize = 0;        ///< the radius of the disc
    double borderSize = 0;       ///< the radius of the ring, and the farthest that the thumb goes
    double snapBackSpeed = 0.7;  ///< the share of its distance that a released thumb keeps at each tick
    engine::Color color = engine::white;
    std::function<void(double angle, double percent)> onShoot{};  ///< runs at every move of the finger
};

/// An on-screen stick: a ring, and a thumb that one finger drags within it and that springs back when let go.
class AnalogStick : public engine::Group {
public:
    AnalogStick(engine::Stage& stage, StickProperties properties);

    /// In degrees clockwise from straight up, rounded up: 0 to 360.
    int getAngle() const { return static_cast<int>(std::ceil(angle)); }
    double getDistance() const { return distance; }
    /// From 0 at the centre to 1 on the ring.
    double getPercent() const { return distance / properties.borderSize; }
    /// Moves an object one step the way that the stick points.
    void move(engine::Node& object, double largestStep, bool rotate) const;

    void hide() { isVisible = false; }
    void reveal() { isVisible = true; }

private:
    engine::Shape& addDisc(double radius, double fillOpacity);
    void onDrag(const engine::Touch& touch);
    void onRelease();
    Vec2 heading() const { return engine::rotated({0, -1}, angle); }
    void placeThumb(double newDistance);

    StickProperties properties;
    Handle<engine::Shape> thumb;
    std::optional<Vec2> grabOffset;  ///< from the thumb's centre to the finger, while one holds it
    double angle = 0;
    double distance = 0;
    engine::Subscription returnTimer;
};

}  // namespace game
