#pragma once

#include <cstdio>
#include <string>

namespace engine {

/// The game's only output: one line on stderr for something that went wrong.
inline void reportFailure(const std::string& what)
{
    std::fputs(("velmo: " + what + "\n").c_str(), stderr);
}

}  // namespace engine
