#pragma once

#include <string>
#include <string_view>

namespace game {

/// A number as every screen writes it: at most 14 significant digits, and no trailing zeros.
std::string numberText(double value);

/// A label with a number straight behind it.
std::string withNumber(std::string_view label, double value);

/// The number that `numberText` shows, so that steps of a tenth do not gather rounding errors.
double roundedAsShown(double value);

}  // namespace game
