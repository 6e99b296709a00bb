/*
 * Runs the chosen benchmarks, or all of them when none is named, and prints each figure beside its
 * target. Every subject is measured and reported in a child process of its own, and only its
 * success or failure comes back. The exit code is a success if every subject that ran met its
 * targets and none broke off.
 */
#include "desktop/paths.h"
#include "figures.h"
#include "measure.h"
#include "support/environment.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <thread>

namespace {

struct Subject {
    std::string_view name;
    bench::Figures (*measure)();
};

// Subjects run in this order, whatever the order on the command line, and a name given twice runs
// once.
constexpr std::array subjects{
    Subject{"frame", bench::wholeFrame}, Subject{"step", bench::crowdedStep}, Subject{"hour", bench::lateStep},
    Subject{"save", bench::killSave},    Subject{"launch", bench::launch},    Subject{"entry", bench::firstEntry},
    Subject{"sounds", bench::soundBank}, Subject{"peak", bench::peakMemory},  Subject{"visits", bench::memoryGrowth},
};

/// Returns whether every figure meets its target.
bool report(const bench::Figures& figures)
{
    bool allMet = true;
    for (const auto& [name, value, target, unit, remarks] : figures) {
        // Smaller is better for every figure. A value equal to its target passes, and one that is
        // not a number misses.
        const bool isMet = value <= target;
        fmt::print("{:<5}{:<44}{:>8.3g} {:<6} at most {:g} {}\n", isMet ? "ok" : "MISS", name, value, unit, target,
                   unit);
        for (const std::string& remark : remarks)
            fmt::print("       ({})\n", remark);
        allMet = allMet && isMet;
    }
    return allMet;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    // All names are checked before anything is measured, so a mistyped one does not come to light
    // after a long run.
    for (const std::string_view name : chosen) {
        if (std::ranges::count(subjects, name, &Subject::name) == 0) {
            fmt::print(stderr, "usage: velmo_bench [SUBJECT...], out of:");
            for (const Subject& subject : subjects)
                fmt::print(stderr, " {}", subject.name);
            fmt::print(stderr, "\n");
            return EXIT_FAILURE;
        }
    }

    // The usual place for scratch folders may be held in memory, where a save costs nothing.
    const support::ScopedVariable savesOnDisk("TMPDIR", desktop::resourceFolder());
    // Stays at 0 if the system cannot tell.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} cores, load average {:.1f}\n", std::thread::hardware_concurrency(), load);

    bool allMet = true;
    for (const Subject& subject : subjects) {
        if (!chosen.empty() && std::ranges::count(chosen, subject.name) == 0)
            continue;
        // The call stands before the &&, so a subject still runs after an earlier one has missed.
        allMet = bench::succeedsInOwnProcess([&] { return report(subject.measure()); }) && allMet;
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
