/*
 * Runs other programs to their end and makes the temporary folders through which they pass files.
 * A program's output goes to a log in a scratch folder, read once the program has ended, so no
 * pipe can fill up and block it.
 */
#include "bake/process.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace bake {

std::string run(Command command)
{
    // These point into the words of command, which must stay unchanged until the spawn. The null
    // ends the list.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch.file("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Must follow the opening of the log, as it copies whatever standard output is by then.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());

    int status = 0;
    if (waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot wait for " + command.front());
    std::string printed = readFile(log);
    // With nothing but newlines the search gives npos, and npos + 1 is 0, so everything is erased.
    printed.erase(printed.find_last_not_of('\n') + 1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed));
    return printed;
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the real name over the X's.
    std::string name = fs::temp_directory_path() / "bake-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    folder = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace bake
