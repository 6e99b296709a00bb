#include "figures.h"
#include "live_game.h"
#include "measure.h"

#include <fmt/format.h>

namespace bench {
namespace {

double millisPerStep(LiveGame& game, Vec2 push)
{
    constexpr engine::Steps batch{12};
    game.pushStick(push);
    return millisOf([&] { game.wait(batch); }) / batch.count();
}

}  // namespace

Figures crowdedStep()
{
    Host host;
    LiveGame game(host);
    game.begin(Mode::survival);
    game.gatherCrowd(100);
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
    const int lastKills = late.playFor(1min);
    require(lastKills > 0, "the hero still kills in the last minute");
    early.gatherCrowd(enemyCount);
    late.gatherCrowd(enemyCount);

    const std::string history =
        fmt::format("{} enemies; after {} kills, {} drops lie about against {}", enemyCount, earlierKills + lastKills,
                    late.all<game::Drop>().size(), early.all<game::Drop>().size());
    // Turn about, so that whatever else the machine does slows both alike.
    const auto compare = [&](std::string name, Vec2 push) {
        std::vector<double> earlyTimes;
        std::vector<double> lateTimes;
        for (int turn = 0; turn < 50; ++turn) {
            const Vec2 toAndFro = turn / 4 % 2 == 0 ? push : -push;
            earlyTimes.push_back(millisPerStep(early, toAndFro));
            lateTimes.push_back(millisPerStep(late, toAndFro));
        }
        return Figure{std::move(name), median(lateTimes) / median(earlyTimes), 1.1, "times",
                      fmt::format("{:.4f} ms against {:.4f} ms; {}", median(lateTimes), median(earlyTimes), history)};
    };
    return {compare("a step in minute 60 against minute 1", {}), compare("the same while the hero walks", {1, 1})};
}

Figures killSave()
{
    Host host;
    LiveGame game(host);
    const auto save = [&] {
        game.context().saves.update<game::Powers>([](game::Powers& table) { table.addXp(game::Hero::velmo, 1); });
    };
    const double millis = typicalMillisOf(save, Clock::wall);
    require(game.saved<game::Powers>().xp(game::Hero::velmo) > 0, "the saves reach the disk");
    return {{"a kill's save", millis, 1.5, "ms"}};
}

}  // namespace bench
