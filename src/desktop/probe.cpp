/*
 * Races a connection attempt against a deadline, on two detached threads. The first thread waits
 * for the second, which looks the name up and tries its addresses in turn, and answers false if
 * the deadline comes first. The attempt then runs on by itself until the lookup returns, so it
 * must own all it uses.
 */
#include "desktop/probe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// Unlike that of `std::async`, this future can be dropped without waiting.
std::future<bool> runDetached(std::packaged_task<bool()> task)
{
    std::future<bool> answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer;
}

bool connectsTo(const addrinfo& address, Clock::duration patience)
{
    const int descriptor = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // Rounded up, as 0.4 ms would otherwise become 0, and `poll` would not wait at all.
    const auto milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(patience).count());
    pollfd watched{descriptor, POLLOUT, 0};
    // A refused connection also wakes `poll`, but with error flags set, so POLLOUT must stand
    // alone.
    const bool connected = connect(descriptor, address.ai_addr, address.ai_addrlen) == 0 ||
                           (errno == EINPROGRESS && poll(&watched, 1, milliseconds) == 1 && watched.revents == POLLOUT);
    close(descriptor);
    return connected;
}

// With 4 s left, three silent addresses get about 2 s, 1 s and 1 s.
bool reaches(const std::string& host, int port, Clock::time_point deadline)
{
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
        return false;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        // An address that never answers must leave time for the next.
        const Clock::duration patience = (deadline - Clock::now()) / (address->ai_next != nullptr ? 2 : 1);
        if (patience > Clock::duration::zero() && connectsTo(*address, patience))
            return true;
    }
    return false;
}

}  // namespace

std::future<bool> probeTcp(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    if (host.empty()) {
        std::promise<bool> answer;
        answer.set_value(false);
        return answer.get_future();
    }
    // A name lookup cannot be given a time limit, so a second thread watches the clock.
    return runDetached(std::packaged_task<bool()>([=, deadline = Clock::now() + timeout] {
        // Captured by copy, since this thread may outlive both the caller and the thread that
        // waits.
        std::future<bool> attempt =
            runDetached(std::packaged_task<bool()>([=] { return reaches(host, port, deadline); }));
        return attempt.wait_until(deadline) == std::future_status::ready && attempt.get();
    }));
}

}  // namespace desktop
