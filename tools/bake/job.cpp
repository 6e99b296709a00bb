/*
 * Runs baking jobs on several threads and skips those whose stamp still matches. A job's
 * fingerprint is compared with the one stored after its last success, and the job is made again
 * when they differ or a file is missing. The workers share a counter that deals out jobs and two
 * tallies; a failed job is reported and the rest carry on. Jobs run in no fixed order, so none may
 * rely on another's output.
 */
#include "bake/job.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace bake {
namespace {

/// Contents decide, not dates: a fresh checkout or another preset must not bake everything again.
std::string fingerprintOf(const Job& job, const std::string& toolVersion)
{
    // The order of the sources counts too. An unreadable source throws here, which fails the job
    // even if its output exists.
    std::string everything = toolVersion + job.recipe;
    for (const fs::path& source : job.sources)
        everything += readFile(source);
    return std::to_string(std::hash<std::string>{}(everything));
}

/// Returns whether there was anything to do.
bool bringUpToDate(const Job& job, const fs::path& outputRoot, const std::string& toolVersion)
{
    const fs::path target = outputRoot / job.output;
    const fs::path stamp = outputRoot / "stamps" / (job.output + ".stamp");
    const std::string fingerprint = fingerprintOf(job, toolVersion);
    if (fs::exists(target) && fs::exists(stamp) && readFile(stamp) == fingerprint)
        return false;

    fs::create_directories(target.parent_path());
    fs::create_directories(stamp.parent_path());
    // The old stamp goes first and the new one comes after success, so a job that fails halfway is
    // tried again next time.
    fs::remove(stamp);
    job.make(target);
    std::ofstream(stamp) << fingerprint;
    return true;
}

}  // namespace

Job copyJob(const fs::path& source, std::string output)
{
    // The source is captured by value because the job outlives this call. A stale target may still
    // be there, hence the overwriting.
    return {std::move(output), {source}, "", [source](const fs::path& target) {
                fs::copy_file(source, target, fs::copy_options::overwrite_existing);
            }};
}

bool runJobs(const std::vector<Job>& jobs, const fs::path& outputRoot, const std::string& toolVersion)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<int> baked = 0;
    std::atomic<int> failed = 0;
    const auto work = [&] {
        // Each increment claims one index for one worker. Every worker stops at its first index
        // past the end, so two workers on three jobs leave the counter at 5.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            // An exception that escaped a thread would end the whole program.
            try {
                if (bringUpToDate(job, outputRoot, toolVersion))
                    ++baked;
            } catch (const std::exception& error) {
                const std::string blamed = job.origin.empty() ? job.sources.front().string() : job.origin;
                fmt::print(stderr, "bake: {} (for {}): {}\n", blamed, job.output, error.what());
                ++failed;
            }
        }
    };
    {
        // Leaving this block joins the threads, so the tallies are final when they are read below.
        std::vector<std::jthread> workers;
        // The core count may be reported as 0, and one worker is needed even then.
        for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
            workers.emplace_back(work);
    }
    if (baked > 0)
        fmt::print("Baked {} of {} files.\n", baked.load(), jobs.size());
    return failed == 0;
}

std::string readFile(const fs::path& file)
{
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory iteration promises no order.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
