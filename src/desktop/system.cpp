/*
 * Answers the engine's questions about the desktop and carries out its requests: the language
 * comes from environment variables, the idle timer and the exit go through SDL, and addresses go
 * to a separate program. An exit is only queued as an event, so the caller carries on until that
 * event is read. The program that opens an address is waited for on a thread of its own, so the
 * game does not stall.
 */
#include "desktop/system.h"

#include "desktop/probe.h"
#include "engine/core/report.h"

#include <SDL.h>
#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace desktop {
namespace {

bool hasScheme(const std::string& address)
{
    const auto end = address.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
    return end != std::string::npos && address[end] == ':' && std::isalpha(static_cast<unsigned char>(address[0])) != 0;
}

/// Such as "el_GR.UTF-8".
std::string localeName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return "C";
}

}  // namespace

engine::Locale System::locale() const
{
    std::string name = localeName();
    // Cut before the comparison, so that "C.UTF-8" counts as "C" too. Without a dot or an at sign
    // the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {"en", "US"};
    const auto separator = name.find('_');
    return {name.substr(0, separator), separator != std::string::npos ? name.substr(separator + 1) : ""};
}

void System::allowIdleTimer()
{
    SDL_EnableScreenSaver();
}

void System::requestExit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void System::openUrl(const std::string& address)
{
    if (address.empty())
        return;
    // It begins with a letter or with a slash, so it cannot be taken for an option.
    std::string target = hasScheme(address) ? address : (resourceFolder / address).string();
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};

    pid_t child = 0;
    // The error comes back as the result and not in `errno`.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        engine::reportFailure(fmt::format("{} cannot be started: {}", program, std::generic_category().message(error)));
        return;
    }
    // It may run for as long as the browser does.
    std::thread([child] {
        // Collects the child's exit status, or it would stay behind as a zombie. A signal can
        // interrupt the wait, which then starts again.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

std::future<bool> System::probe(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    return probeTcp(host, port, timeout);
}

}  // namespace desktop
