/*
 * Feeds the pacer made-up frame times and checks how many game steps of a sixtieth of a second it
 * hands out.
 */
#include "desktop/pacer.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds second = 1s;

TEST(Pacer, TheGameRunsAtOneSpeedOnEveryDisplay)
{
    for (const int rate : {30, 50, 60, 144}) {
        Pacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 100 * rate; ++frame)
            steps += pacer.stepsAfter(second / rate);
        // A hundred seconds hold 6000 steps; time left over from a frame must carry over, or 144
        // Hz would yield none.
        EXPECT_NEAR(steps, 6000, 1) << rate;
    }
}

TEST(Pacer, UnevenFramesAtSixtyHertzSettleOnOneStepEach)
{
    // Tries starting points throughout a step, since frames of about 13.7 and 19.7 ms could
    // otherwise straddle its edge and give 0, then 2.
    for (auto phase = 0ms; phase < 17ms; ++phase) {
        Pacer pacer;
        pacer.stepsAfter(phase);
        int irregular = 0;
        for (int frame = 0; frame < 600; ++frame)
            irregular += pacer.stepsAfter(second / 60 + (frame % 2 == 0 ? -3ms : 3ms)) != 1 ? 1 : 0;
        EXPECT_LE(irregular, 1) << phase.count();
    }
}

TEST(Pacer, AStallIsNotCaughtUpAndTheSleepEndsWhenAStepIsDue)
{
    Pacer pacer;
    // Ten seconds are worth 600 steps; those above the limit are dropped, so the next millisecond
    // yields none.
    EXPECT_EQ(pacer.stepsAfter(10s), Pacer::mostStepsAtOnce);
    EXPECT_EQ(pacer.stepsAfter(1ms), 0);
    EXPECT_EQ(pacer.stepsAfter(pacer.untilNextStep() - 1us), 0);
    EXPECT_EQ(pacer.stepsAfter(pacer.untilNextStep()), 1);
}

}  // namespace
}  // namespace desktop
