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

// The text with every control character (below 32, and 127) written as \xNN, so that a message
// that shows what the user typed is one line and never drives the terminal.
std::string escapeControlCharacters(std::string_view text);

// The text without the blanks at either end.
std::string trimBlanks(std::string_view text);
// The text with a-z in capitals.
std::string upperCase(std::string_view text);
// Whether the two texts are the same but for the case of a-z: how names are compared.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The local date of the moment as "MM-DD-YYYY".
std::string currentDate(std::time_t moment = std::time(nullptr));

}  // namespace quillons
