/*
 * Steps a camera frame by frame and checks that both layers approach their goal and stay put once
 * the camera is destroyed.
 */
#include "game/modules/camera.h"
#include "support/playthrough.h"

namespace game {
namespace {

using FollowCamera = support::Playthrough;

TEST_F(FollowCamera, ClosesNineTenthsOfTheGapAtEveryFrameWhileItExists)
{
    device.screenPixels = {1280, 640};
    launch();
    auto& layerA = runtime().stage.topLayer.add<engine::Group>();
    auto& layerB = runtime().stage.topLayer.add<engine::Group>();
    {
        const Camera camera(runtime().enterFrame, context().globals.edges, layerA.add<engine::Group>(), layerA, layerB);
        // The goal is (550, 280): one frame covers 0.9 of it, two cover 0.99.
        runtime().step();
        EXPECT_NEAR((layerA.position - Vec2{495, 252}).length(), 0, 1e-9);
        runtime().step();
    }
    wait(1s);
    EXPECT_NEAR((layerB.position - Vec2{544.5, 277.2}).length(), 0, 1e-9);
}

}  // namespace
}  // namespace game
