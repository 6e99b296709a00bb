#include "desktop/folder_lock.h"

#include "engine/core/report.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace desktop {
namespace {

constexpr const char* fileName = "velmo.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    // Not handed on to a program that the game starts, such as the browser, which could outlive it and keep the lock.
    : descriptor(open((folder / fileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    int error = descriptor < 0 ? errno : 0;
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        close(descriptor);
        descriptor = -1;
    }
    if (error == EWOULDBLOCK)
        throw FolderInUse(fmt::format("the saves folder \"{}\" is in use by another running game", folder.string()));
    if (error != 0)
        engine::reportFailure(fmt::format("the saves folder \"{}\" cannot be locked against a second game: {}",
                                          folder.string(), std::generic_category().message(error)));
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

}  // namespace desktop
