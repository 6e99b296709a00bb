/*
 * Changes the size and system level of a simulated device and checks what the game makes of them.
 * The edges in the globals are worked out at launch, so those tests relaunch after each change,
 * while a Screen also follows resize events. The device records what was asked of its system bars.
 */
#include "game/classes/screen.h"
#include "support/playthrough.h"

namespace game {
namespace {

using engine::SystemEvent;
using engine::SystemUi;
using ScreenMetrics = support::Playthrough;

TEST_F(ScreenMetrics, AScreenOfAnotherShapeReachesEvenlyBeyondTheCanvas)
{
    const std::vector<std::pair<Vec2, Rect>> cases{
        {{1920, 1280}, {0, 0, 960, 640}}, {{2560, 1280}, {-160, 0, 1120, 640}}, {{1920, 1440}, {0, -40, 960, 680}}};
    for (const auto& [pixels, visible] : cases) {
        device.screenPixels = pixels;
        relaunch();
        const ScreenEdges& edges = context().globals.edges;
        EXPECT_EQ((Rect{edges.left, edges.top, edges.right, edges.bottom}), visible);
        EXPECT_EQ((Vec2{edges.acw, edges.ach}), visible.size());
        EXPECT_EQ(edges.centre(), (Vec2{480, 320}));
        const Screen& screen = context().screen;
        EXPECT_EQ((Rect{screen.minX, screen.minY, screen.maxX, screen.maxY}), visible);
        EXPECT_EQ((Vec2{screen.width, screen.height}), visible.size());
        EXPECT_EQ((Vec2{screen.centerX, screen.centerY}), (Vec2{480, 320}));
        EXPECT_EQ(screen.safe.bounds(), visible);
    }
}

TEST_F(ScreenMetrics, TheRecordFollowsAResizeAndTheEdgesOfStartUpDoNot)
{
    device.screenPixels = {960, 640};
    launch();
    Screen screen(device, runtime().systemEvents);
    int refreshes = 0;
    screen.setCallback([&] { ++refreshes; });
    // Passing null does not take the callback away: the resize below still raises the count to 1.
    // Setting a callback does not call it either.
    screen.setCallback(nullptr);
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(screen.callbackCalled);

    device.screenPixels = {960, 720};
    runtime().systemEvents.send(SystemEvent::resize);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(screen.callbackCalled);
    // The game's own Screen hears the same event but was given no callback.
    EXPECT_FALSE(context().screen.callbackCalled);
    EXPECT_EQ(screen.maxY, 680);
    // At scale 1 the screen shows 960 × 720 units, whose diagonal is 1200.
    EXPECT_EQ(screen.diagonal, 1200);
    EXPECT_EQ(context().globals.edges.bottom, 640);
}

TEST_F(ScreenMetrics, TheSystemBarsArePutAwayAtStartAndAtEveryResume)
{
    const std::map<std::optional<int>, std::optional<SystemUi>> modes{
        {std::nullopt, std::nullopt}, {18, SystemUi::lowProfile}, {19, SystemUi::immersiveSticky}};
    for (const auto& [apiLevel, mode] : modes) {
        device.apiLevel = apiLevel;
        relaunch();
        EXPECT_TRUE(std::exchange(device.statusBarHidden, false));
        EXPECT_EQ(std::exchange(device.systemUi, std::nullopt), mode);
        runtime().systemEvents.send(SystemEvent::applicationResume);
        // The exchange above cleared both records, so these values can only come from the resume.
        EXPECT_TRUE(std::exchange(device.statusBarHidden, false));
        EXPECT_EQ(std::exchange(device.systemUi, std::nullopt), mode);
    }
}

}  // namespace
}  // namespace game
