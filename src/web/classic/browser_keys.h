#pragma once

#include <optional>
#include <string>

namespace quillons {

// The page sends a key as one number: the Unicode code point of a key with a character (Enter 13,
// Backspace 8, Escape 27, Tab 9, letters as typed), or scanKeyBase plus the scan code for a key
// without one (the cursor keys, Home, End, PgUp, PgDn, Ins, Del, F1-F10).
inline constexpr int scanKeyBase = 0x110000;

// The program's key for a number from the page; characters without a code page form, and numbers
// that name no key, give nothing, as the terminal drops them.
std::optional<std::string> programKeyOf(int code);

}  // namespace quillons
