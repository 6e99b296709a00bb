#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

/// Deeper than anything the game writes, by far, and shallow enough for any code that walks a value level by level.
inline constexpr int deepestStoredNesting = 16;

/// Decodes JSON that was read from a file. Text that is not JSON, or that nests deeper than `deepestStoredNesting`,
/// gives a discarded value: writing out, copying or comparing a value recurses once per level, so a file that nests
/// thousands deep would otherwise crash every launch that reads it.
nlohmann::json parseStoredJson(std::string_view text);

}  // namespace engine
