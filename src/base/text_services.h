#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace quillons {

// Reads a number from the start of the text: leading blanks, an optional sign, digits with at most
// one point, an optional exponent (E or D, sign, digits). Stops at the first character that cannot
// go on; no number there reads as 0. Too large for a float gives infinity of its sign.
float parseNumber(std::string_view text);

// The arguments joined by single blanks, leading blanks removed, a-z in capitals.
std::string commandLineText(std::span<const std::string> arguments);

// The local date of the moment as "MM-DD-YYYY".
std::string currentDate(std::time_t moment = std::time(nullptr));

}  // namespace quillons
