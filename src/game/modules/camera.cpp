/*
 * On each frame, moves two layers towards the offset that brings the target to its resting place.
 */
#include "game/modules/camera.h"

namespace game {
namespace {

// A gap of 100 shrinks to 10 after one frame and to 1 after the next.
constexpr double smoothCamera = 0.9;

}  // namespace

Camera::Camera(engine::Signal<>& enterFrame, const ScreenEdges& edges, engine::Node& target, engine::Node& layerA,
               engine::Node& layerB)
    : restingPlace{edges.acw / 2 - 90, edges.ach / 2 - 40},
      target(target),
      layers{layerA, layerB},
      frameListener(enterFrame.listen([this] { cameraManager(); }))
{}

void Camera::cameraManager()
{
    // Without a target the last goal stands, and the layers finish their glide towards it.
    if (target) {
        x.actual = restingPlace.x - target->position.x;
        y.actual = restingPlace.y - target->position.y;
    }
    x.ease(smoothCamera);
    y.ease(smoothCamera);
    for (const Handle<engine::Node>& layer : layers)
        if (layer)
            layer->position = {x.eased, y.eased};
}

}  // namespace game
