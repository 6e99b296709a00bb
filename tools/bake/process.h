#pragma once

#include "bake/job.h"

namespace bake {

/// A program, which is looked for on the PATH, and its arguments. No shell ever reads them.
using Command = std::vector<std::string>;

/// Waits for the command and returns all that it printed. Throws, with those words, when it fails.
std::string run(Command command);

/// A private folder for the files that pass from one program to the next. They go when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string file(const std::string& name) const { return folder / name; }

private:
    fs::path folder;
};

}  // namespace bake
