#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// The making of one baked file.
struct Job {
    std::string output;             ///< as the game names it: "assets/..."
    std::vector<fs::path> sources;  ///< every file that it is made from; the first is blamed for a failure
    std::string recipe;             ///< whatever else decides the result, so that a change of it bakes the file again
    std::function<void(const fs::path& target)> make;  ///< throws when a source is broken
    std::string origin{};  ///< what to blame instead, for a file that is made from rows of tables
};

/// The job for a file that ships as it was written.
Job copyJob(const fs::path& source, std::string output);

/// Runs, on every core, the jobs whose output is missing or whose sources have changed, and says on stderr which
/// failed. `toolVersion` is part of every job's recipe. Returns whether all went well.
bool runJobs(const std::vector<Job>& jobs, const fs::path& outputRoot, const std::string& toolVersion);

/// Throws, with the file's name, when it cannot be read.
std::string readFile(const fs::path& file);

/// The files below `folder` with this extension, in a fixed order.
std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension);

}  // namespace bake
