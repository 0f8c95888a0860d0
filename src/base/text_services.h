#pragma once

#include <ctime>
#include <optional>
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

// The text with every character that could break a message's line or drive the terminal written
// as its code, so that a message that shows what the user gave is one line and shows it all:
// control characters (Unicode Cc: below 32 and 127 as \xNN, the C1 controls such as the 8-bit CSI
// as \u009b), formatting characters (Cf: the bidirectional overrides such as \u202e, the
// invisible joiners and marks), the line and paragraph separators, and bytes that are not UTF-8
// (\xNN). Letters of every script stay as they are.
std::string escapeControlCharacters(std::string_view text);

// A value as a refusal quotes it: escaped as escapeControlCharacters does, and cut after
// quotedCharacters characters with "…" after them, however long the value.
std::string excerpt(std::string_view text);
// A file's name as a refusal shows it: escaped, and when long only its end after "…", which
// holds the file's own name.
std::string shownFileName(std::string_view path);

// The text's characters, or nothing when it is not UTF-8 (a byte out of place, an overlong form,
// a surrogate, beyond U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view text);
// Unicode's control (Cc) and formatting (Cf) characters, and the line and paragraph separators:
// the characters that escapeControlCharacters writes as their codes.
bool isControlOrFormat(char32_t c);

// Whether a spreadsheet would read the text as a formula: it begins with =, +, -, @, a tab or a
// carriage return. Names and labels go into CSV cells, so such a text is refused.
bool readsAsAFormula(std::string_view text);
inline constexpr std::string_view formulaRefusal =
    "must not begin with =, +, -, @, a tab or a carriage return: a spreadsheet would run it as a "
    "formula";

// The text without the blanks at either end.
std::string trimBlanks(std::string_view text);
// The text with a-z in capitals.
std::string upperCase(std::string_view text);
// Whether the two texts are the same but for the case of a-z: how names are compared.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The local date of the moment as "MM-DD-YYYY".
std::string currentDate(std::time_t moment = std::time(nullptr));

}  // namespace quillons
