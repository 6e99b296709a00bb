#pragma once

#include <chrono>
#include <future>
#include <string>

namespace desktop {

/// Whether a TCP connection can be made. The answer is ready within `timeout`, the name lookup included, and at once
/// for an empty host. Nothing ever waits for the attempt: neither the future's destructor nor the end of the program.
std::future<bool> probeTcp(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace desktop
