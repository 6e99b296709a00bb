/*
 * Wraps one JSON object in typed lookups. `parse` replaces the whole object, the typed getters
 * turn a missing or wrongly typed entry into nullopt, and the setters create or overwrite a single
 * entry.
 */
#include "game/data/table.h"

#include "engine/stored_json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

using nlohmann::json;

Table::Table() : values(std::make_unique<json>(json::object())) {}
// The source is left with a null pointer, so afterwards it may only be assigned to or destroyed.
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
// Defaulted here because `unique_ptr` needs the complete `json` type to delete it, and the header
// only has the forward declaration.
Table::~Table() = default;

bool Table::parse(const std::string& text)
{
    json parsed = engine::parseStoredJson(text);
    if (!parsed.is_object())
        return false;
    *values = std::move(parsed);
    return true;
}

std::string Table::toJson() const
{
    return values->dump();
}

bool Table::has(std::string_view key) const
{
    return values->contains(key);
}

std::optional<double> Table::number(std::string_view key) const
{
    const auto found = values->find(key);
    return found != values->end() && found->is_number() ? std::optional(found->get<double>()) : std::nullopt;
}

std::optional<std::string> Table::text(std::string_view key) const
{
    const auto found = values->find(key);
    return found != values->end() && found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
}

void Table::set(std::string_view key, double value)
{
    // A whole number is stored as an integer, or it would be written as "10.0".
    constexpr double int64Range = 9e18;
    // Infinity and numbers from 9e18 up stay doubles, since casting them beyond the range of int64
    // would be undefined. NaN fails the first comparison.
    const bool isWhole = value == std::floor(value) && std::abs(value) < int64Range;
    (*values)[std::string(key)] = isWhole ? json(static_cast<std::int64_t>(value)) : json(value);
}

void Table::set(std::string_view key, std::string_view value)
{
    (*values)[std::string(key)] = value;
}

}  // namespace game
