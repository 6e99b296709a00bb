/*
 * Times single steps of the game without drawing, and the save that follows a kill. The crowded
 * step is measured alone. The late step is compared between two games on one host, one hardly
 * begun and one an hour old, which are given equal crowds so that only their history differs. The
 * save runs against the disk and is read back afterwards.
 */
#include "figures.h"
#include "live_game.h"
#include "measure.h"

#include <fmt/format.h>

namespace bench {
namespace {

double millisPerStep(LiveGame& game, Vec2 push)
{
    // One reading of the clock covers 12 steps, as a single one is too short to time well. The
    // push stays on the stick afterwards.
    constexpr engine::Steps batch{12};
    game.pushStick(push);
    return millisOf([&] { game.wait(batch); }) / batch.count();
}

struct Comparison {
    double early;
    double late;

    // Above 1 the older game is slower: 0.22 ms against 0.20 ms gives 1.1.
    double ratio() const { return late / early; }
    std::string text() const { return fmt::format("{:.4f} ms against {:.4f} ms", late, early); }
};

/// Turn about, so that whatever else the machine does slows both alike.
Comparison compareSteps(LiveGame& early, LiveGame& late, Vec2 push)
{
    std::vector<double> earlyTimes;
    std::vector<double> lateTimes;
    for (int turn = 0; turn < 100; ++turn) {
        // Turns 0 to 3 push one way and 4 to 7 the other, so after 48 steps each way the hero is
        // back about where he was. Both games get the same push in the same turn.
        const Vec2 toAndFro = turn / 4 % 2 == 0 ? push : -push;
        earlyTimes.push_back(millisPerStep(early, toAndFro));
        lateTimes.push_back(millisPerStep(late, toAndFro));
    }
    return {median(earlyTimes), median(lateTimes)};
}

}  // namespace

Figures crowdedStep()
{
    Host host;
    LiveGame game(host);
    game.begin(Mode::survival);
    game.gatherCrowd(100);
    // Processor time leaves out the moments in which other programs had the machine.
    return {{"a step with 100 enemies on the hero", typicalMillisOf([&] { game.runtime().step(); }, Clock::cpu), 0.5,
             "ms"}};
}

Figures lateStep()
{
    // Few, or their cost would hide whatever an hour leaves behind.
    constexpr std::size_t enemyCount = 10;
    Host host;
    LiveGame early(host);
    LiveGame late(host);
    early.begin(Mode::survival);
    late.begin(Mode::survival);
    early.playFor(5s);
    const int earlierKills = late.playFor(59min);
    // The last minute is played apart, to prove that the old game was still in full swing and had
    // not stalled early in the hour.
    const int lastKills = late.playFor(1min);
    require(lastKills > 0, "the hero still kills in the last minute");
    early.gatherCrowd(enemyCount);
    late.gatherCrowd(enemyCount);

    const std::string history = fmt::format("after {} kills, {} drops lie about against {}", earlierKills + lastKills,
                                            late.all<game::Drop>().size(), early.all<game::Drop>().size());
    const Comparison standing = compareSteps(early, late, {});
    const Comparison walking = compareSteps(early, late, {1, 1});
    // Only the ratio with the hero standing is held to the target.
    return {{"a step in minute 60 against minute 1",
             standing.ratio(),
             1.1,
             "times",
             {history, fmt::format("{} enemies and the hero standing: {}", enemyCount, standing.text()),
              fmt::format("the hero walking, not judged: {}, {:.2f} times", walking.text(), walking.ratio())}}};
}

Figures killSave()
{
    Host host;
    LiveGame game(host);
    const auto save = [&] {
        game.context().saves.update<game::Powers>([](game::Powers& table) { table.addXp(game::Hero::velmo, 1); });
    };
    // By the wall clock, since waiting for the disk takes no processor time.
    const double millis = typicalMillisOf(save, Clock::wall);
    require(game.saved<game::Powers>().xp(game::Hero::velmo) > 0, "the saves reach the disk");
    return {{"a kill's save", millis, 1.5, "ms"}};
}

}  // namespace bench
