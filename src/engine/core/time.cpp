/*
 * Formats a time, flooring to whole seconds before it is split, so 3661999 ms gives 1:01:01.
 */
#include "engine/core/time.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

std::string clockText(Millis time)
{
    const double seconds = std::floor(time.count() / 1000);
    return fmt::format("{:.0f}:{:02.0f}:{:02.0f}", std::floor(seconds / 3600), std::fmod(std::floor(seconds / 60), 60),
                       std::fmod(seconds, 60));
}

}  // namespace engine
