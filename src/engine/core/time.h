#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

/// The game's own time. It is counted in whole steps, so comparing it with milliseconds is exact.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

/// A delay, which need not be a whole number of milliseconds.
using Millis = std::chrono::duration<double, std::milli>;

/// H:MM:SS. What is left below a second is dropped.
std::string clockText(Millis time);

}  // namespace engine
