/*
 * Takes times and memory readings, and gives work a process of its own. Short work goes through
 * Google Benchmark, whose per-batch means are collected by a silent reporter and reduced to a
 * median. Work that needs a fresh start is forked; its number comes back through a file, since the
 * child shares no memory with its parent. A precondition that fails throws, which in a child is
 * reported and ends only that child.
 */
#include "measure.h"

#include "engine/core/report.h"
#include "engine/core/time.h"
#include "support/scratch_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace bench {
namespace {

/// Keeps the time of each of Google Benchmark's batches, and prints nothing.
struct BatchTimes : benchmark::BenchmarkReporter {
    explicit BatchTimes(Clock clock) : clock(clock) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Repeated runs also bring aggregates such as the mean and the deviation, which must not
        // be mixed with the samples. The adjusted times are for one call, in the unit that the
        // benchmark was registered with.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                millis.push_back(clock == Clock::cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime());
    }

    Clock clock;
    std::vector<double> millis;
};

// A line reads like "VmRSS:  204800 kB". The number is parsed up to the unit, which stands for
// 1024 bytes, so this one gives 209.7 MB.
double statusMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) * 1024 / 1e6;
    throw std::runtime_error("the system does not tell how much memory is in use");
}

}  // namespace

double millisOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return engine::Millis(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. Of an even number it takes the upper middle, the third of four, and it
// throws when there are no samples.
double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double typicalMillisOf(const std::function<void()>& work, Clock clock)
{
    const auto batch = [&](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    // The counts are fixed, so the work is called 120 x 25 = 3000 times and leaves 25 samples.
    benchmark::RegisterBenchmark("work", batch)->Iterations(120)->Repetitions(25)->Unit(benchmark::kMillisecond);
    BatchTimes times(clock);
    benchmark::RunSpecifiedBenchmarks(&times, "all");
    // The registry is global. Work left in it would run again in the next call, through references
    // that are no longer valid.
    benchmark::ClearRegisteredBenchmarks();
    return median(times.millis);
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes()
{
    return statusMegabytes("VmHWM:");
}

bool succeedsInOwnProcess(const std::function<bool()>& work)
{
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            // The child has to end here, or it would carry on with its parent's code. As exit does
            // not unwind the stack, the parent's scratch folders and variables are not cleaned up
            // by the child.
            std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            engine::reportFailure(error.what());
            std::exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    require(child > 0 && waitpid(child, &status, 0) == child, "a process can be started");
    if (WIFSIGNALED(status))
        engine::reportFailure(fmt::format("a measurement was cut short: {}", strsignal(WTERMSIG(status))));
    return status == 0;
}

double medianOfFreshProcesses(const std::function<double()>& measure)
{
    const support::ScratchFolder folder;
    const auto leaveResult = [&] {
        // Written with six decimals, which for seconds means microseconds.
        folder.write("result", std::to_string(measure()));
        return true;
    };
    std::vector<double> samples(5);
    for (double& sample : samples) {
        require(succeedsInOwnProcess(leaveResult), "every measurement succeeds");
        sample = std::stod(folder.read("result"));
    }
    return median(samples);
}

void require(bool holds, std::string_view what)
{
    if (!holds)
        throw std::runtime_error(fmt::format("no figure can be given unless {}", what));
}

}  // namespace bench
