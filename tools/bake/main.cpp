// Turns the sources under art/ into the game's assets/ folder.

#include "bake/job.h"
#include "bake/pictures.h"
#include "bake/sounds.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <iterator>

// The try block spans the whole function, so errors while the jobs are being listed also end in a
// message and a failing exit code.
int main(int argc, char** argv)
try {
    std::string art;
    std::string output;
    std::string only;
    CLI::App options("Bakes the game's pictures and sounds.");
    options.add_option("art", art, "The folder of the sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", output, "The folder in which assets/ is made")->required();
    options.add_option("--only", only, "Bake only the files whose path holds this text");
    // Returns from main on bad arguments, and on a request for help.
    CLI11_PARSE(options, argc, argv);

    std::vector<bake::Job> jobs = bake::soundJobs(art);
    std::ranges::move(bake::pictureJobs(art), std::back_inserter(jobs));
    jobs.push_back(bake::copyJob(bake::fs::path(art) / "privacy.html", "assets/privacy.html"));
    // Matches the output path, not the source. Without --only the text is empty and is found in
    // every path, so all jobs stay.
    std::erase_if(jobs, [&](const bake::Job& job) { return job.output.find(only) == std::string::npos; });
    return bake::runJobs(jobs, output, BAKE_VERSION) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
