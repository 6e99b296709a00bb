#pragma once

#include <sched.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace support {

/// A filesystem of a few hundred kilobytes, which can be filled to the last byte and emptied again. It is mounted in a
/// child process of the test, which alone sees it, so that nothing on the machine fills up and nothing is left
/// mounted, whatever the test does.
class SmallDisk {
public:
    /// The exit status of a child that could not mount one: the system lets no test make a mount of its own.
    static constexpr int cannotMount = 77;

    /// Runs `use` in a child process that sees the small disk at `mountPoint`, and waits for it. The child's stderr
    /// goes to the file `errors`. Returns the child's exit status: 0 when `use` returned, `cannotMount`, or 1 after an
    /// exception.
    static int run(const std::filesystem::path& mountPoint, const std::filesystem::path& errors,
                   const std::function<void()>& use)
    {
        std::filesystem::create_directories(mountPoint);
        const pid_t child = fork();
        if (child == 0) {
            dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            if (!mount(mountPoint))
                _exit(cannotMount);
            try {
                use();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// Takes up every free byte of the disk at `mountPoint`.
    static void fill(const std::filesystem::path& mountPoint)
    {
        std::ofstream filler(mountPoint / fillerName, std::ios::binary);
        const std::vector<char> block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    static void empty(const std::filesystem::path& mountPoint) { std::filesystem::remove(mountPoint / fillerName); }

    static constexpr const char* fillerName = "filler";

private:
    /// In namespaces of this process's own: a user namespace first when it is not root, then a mount namespace whose
    /// mounts do not reach the rest of the system.
    static bool mount(const std::filesystem::path& mountPoint)
    {
        const uid_t user = geteuid();
        const gid_t group = getegid();
        if (user != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return false;
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
        } else if (unshare(CLONE_NEWNS) != 0) {
            return false;
        }
        return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("velmo-small-disk", mountPoint.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
};

}  // namespace support
