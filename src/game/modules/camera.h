#pragma once

#include "engine/core/signal.h"
#include "game/globals.h"
#include "game/libs/ease.h"
#include "game/vocabulary.h"

namespace game {

/// A follow camera: while it exists, it glides two layers so that a target in them comes to rest near the middle of
/// the screen. The play scenes scroll the world themselves and make none.
class Camera {
public:
    Camera(engine::Signal<>& enterFrame, const ScreenEdges& edges, engine::Node& target, engine::Node& layerA,
           engine::Node& layerB);

private:
    void cameraManager();

    Vec2 restingPlace;
    Handle<engine::Node> target;
    std::array<Handle<engine::Node>, 2> layers;
    Smoother x{0};
    Smoother y{0};
    engine::Subscription frameListener;
};

}  // namespace game
