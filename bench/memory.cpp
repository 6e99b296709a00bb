/*
 * Measures the most memory that a varied session has needed, and how much more is held after many
 * visits to the play scenes. Both play with a real window and mixer, and read the figures of their
 * own process.
 */
#include "figures.h"
#include "live_game.h"
#include "measure.h"

#include <fmt/format.h>

namespace bench {

// The system keeps the highest mark since the process began, so one reading at the end covers both
// modes and the crowd.
Figures peakMemory()
{
    Host host;
    LiveGame game(host);
    game.begin(Mode::levels);
    game.playFor(1min);
    game.leaveToMenu();
    game.begin(Mode::survival);
    game.playFor(3min);
    game.gatherCrowd(100);
    game.spreadCrowd();
    game.playFor(10s);
    return {{"peak memory in play", peakResidentMegabytes(), 550, "MB"}};
}

Figures memoryGrowth()
{
    Host host;
    LiveGame game(host);
    int kills = 0;
    // Counts on from one call to the next through kills, and reads memory back at the menu, where
    // a visit should have given up what it took.
    const auto megabytesAfter = [&](int visits) {
        for (int visit = 0; visit < visits; ++visit) {
            game.begin(visit % 2 == 0 ? Mode::levels : Mode::survival);
            kills += game.playFor(10s);
            game.leaveToMenu();
            game.draw();
        }
        return residentMegabytes();
    };
    const double early = megabytesAfter(10);
    // The first 10 visits take in what is loaded once and kept. These 190 make 200, and only their
    // growth is judged.
    const double late = megabytesAfter(190);
    return {{"more memory after 200 visits than after 10",
             late - early,
             5,
             "MB",
             {fmt::format("{:.1f} MB against {:.1f} MB, after {} kills", late, early, kills)}}};
}

}  // namespace bench
