#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kickdeck {

// How the editor reads the numbers typed into its boxes.
//
// A text is numeric when it reads as a number: blanks around it, an optional
// sign, digits with an optional decimal part ("12", "12.", ".5", "9.5") and an
// optional exponent ("1e2", "2.5E-1"). Empty text is not numeric, and neither
// are hexadecimal, thousands separators, "inf" or "nan". The decimal point is
// always "." whatever the desktop's language, so a team file edited on one
// machine reads the same on another.
bool isNumeric(std::string_view text);

// The value of a numeric text, or nothing.
std::optional<double> numericValue(std::string_view text);

// The integer a box stores: the value of a numeric text rounded to the
// nearest integer, a half going to the even neighbour (9.5 -> 10, 10.5 -> 10,
// -0.5 -> 0), when it fits a record's signed 16-bit field. Nothing when the
// text is not numeric or its value lies beyond that range, which the checks
// treat as out of range.
std::optional<std::int16_t> storedInteger(std::string_view text);

} // namespace kickdeck
