#pragma once

#include <filesystem>
#include <stdexcept>

namespace desktop {

/// Thrown when another running process holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a folder to one running game, so that two games never write the same saves over each other. The kernel lets
/// go of the lock when the process ends, however it ends, so what a killed game leaves behind blocks nobody.
class FolderLock {
public:
    /// Throws `FolderInUse` if another process holds the folder. Where no lock can be had at all, as on a folder that
    /// cannot be written, it says so and the game goes on without one.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace desktop
