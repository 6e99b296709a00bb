/*
 * Formats doubles with 14 significant digits, and can read that text back so that a value equals
 * what is shown.
 */
#include "game/data/numbers.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

std::string numberText(double value)
{
    return fmt::format("{:.14g}", value);
}

std::string withNumber(std::string_view label, double value)
{
    return std::string(label) + numberText(value);
}

double roundedAsShown(double value)
{
    // 0.1 + 0.2 gives 0.30000000000000004, which is written as "0.3" and parsed back as plain 0.3.
    const std::string text = numberText(value);
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace game
