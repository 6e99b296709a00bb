/*
 * Measures how long the game takes to launch, to enter a play scene for the first time and to load
 * its sounds, and how much memory the sounds take. The times are medians over fresh child
 * processes, so that no sample profits from what an earlier one left in its process. For the
 * launch the child turns into the game itself, which a preloaded library ends after one frame.
 */
#include "figures.h"
#include "live_game.h"
#include "measure.h"
#include "support/environment.h"

#include <unistd.h>

namespace bench {
namespace {

/// Of the game's own executable, which finds no saves.
double launchSeconds()
{
    const std::filesystem::path executable = desktop::resourceFolder() / "velmo";
    const support::ScratchFolder saves;
    // By its bare name, since a path in LD_PRELOAD cannot hold a space.
    const support::ScopedVariable libraries("LD_LIBRARY_PATH", desktop::resourceFolder());
    const support::ScopedVariable preload("LD_PRELOAD", "libfirst_frame.so");
    const auto start = [&] {
        // The alarm outlives execl, so a game that never shows a frame is ended by a signal
        // instead of being waited for without end.
        alarm(30);
        // Returns only on failure, with -1, so the comparison then gives false. Otherwise the
        // game's own exit code decides.
        return execl(executable.c_str(), "velmo", "--data-dir", saves.path.c_str(), nullptr) == 0;
    };
    return millisOf([&] { require(succeedsInOwnProcess(start), "the game starts"); }) / 1000;
}

double firstEntrySeconds()
{
    Host host;
    LiveGame game(host);
    // Drawing belongs to the entry, since texts are not rasterised until they are drawn.
    const auto enter = [&] {
        game.enter(Mode::levels);
        game.draw();
    };
    return millisOf(enter) / 1000;
}

struct Cost {
    double seconds;
    double megabytes;
};

Cost loadSoundBank()
{
    Host host;
    engine::Random random;
    std::optional<game::AudioModule> bank;
    // Taken once the host stands, so that the window and the mixer are not counted.
    const double before = residentMegabytes();
    const double millis = millisOf([&] { bank.emplace(host.mixer, random, false); });
    return {millis / 1000, residentMegabytes() - before};
}

}  // namespace

Figures launch()
{
    return {{"launch to the first drawn screen", medianOfFreshProcesses(launchSeconds), 1.5, "s"}};
}

Figures firstEntry()
{
    return {{"first entry into a play scene", medianOfFreshProcesses(firstEntrySeconds), 1, "s"}};
}

Figures soundBank()
{
    // List elements are evaluated in order, so the children fork before the second load brings a
    // host into this process.
    return {{"loading the sound bank", medianOfFreshProcesses([] { return loadSoundBank().seconds; }), 0.8, "s"},
            {"memory of the sound bank", loadSoundBank().megabytes, 100, "MB"}};
}

}  // namespace bench
