/*
 * Steps a bare engine by hand and checks that timers keep pace over an hour and that callbacks may
 * replace or cancel subscriptions while they run.
 */
#include "support/bare_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using TimersTest = support::BareEngine;

TEST_F(TimersTest, RepeatWithoutDriftAndAtMostOnceInAStep)
{
    int tenths = 0;
    int uneven = 0;
    int fast = 0;
    // An hour is 216,000 steps at 60 a second. 100 ms is exactly 6 steps; 25 ms is 1.5 steps, yet
    // must still total 3600 × 40 = 144,000 calls; 1 ms is held to one call a step.
    const std::array timers{runtime.timers.every(100ms, [&] { ASSERT_EQ(runtime.timers.now(), Steps(6 * ++tenths)); }),
                            runtime.timers.every(25ms, [&] { ++uneven; }), runtime.timers.every(1ms, [&] { ++fast; })};
    step(Steps(1h).count());
    EXPECT_EQ(tenths, 36'000);
    EXPECT_EQ(uneven, 144'000);
    EXPECT_EQ(fast, 216'000);
}

TEST_F(TimersTest, ACallbackMayReplaceItsOwnTimerAndCancelAnotherThatIsDue)
{
    Subscription first;
    Subscription second;
    first = runtime.timers.every(1ms, [&, name = std::string("a timer that has just been replaced")] {
        // Assigning here drops the timer whose callback is running, so the captured name below is
        // readable only if the engine keeps the callback alive until it returns.
        first = runtime.timers.after(0ms, note("replacement"));
        second.cancel();
        log.push_back(name);
    });
    second = runtime.timers.after(1ms, note("cancelled"));

    step();
    EXPECT_THAT(log, ElementsAre("a timer that has just been replaced"));
    step(5);
    EXPECT_THAT(log, ElementsAre(testing::_, "replacement"));
}

TEST_F(TimersTest, ListenersMayComeAndGoWhileAnEventIsSent)
{
    Subscription first;
    Subscription second;
    first = runtime.enterFrame.listen([&] {
        // The newcomer must wait for the second event; it does not hear the one being sent.
        first = runtime.enterFrame.listen(note("newcomer"));
        second = {};
        log.emplace_back("first");
    });
    second = runtime.enterFrame.listen(note("cancelled"));
    step(2);
    EXPECT_THAT(log, ElementsAre("first", "newcomer"));
}

}  // namespace
}  // namespace engine
