#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

/// While it lasts, nothing reaches stderr. The libraries beneath SDL write complaints of their own there: a page for a
/// missing sound card, and a line without the name for a broken file.
class Hush {
public:
    Hush() : original(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush()
    {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

}  // namespace desktop
