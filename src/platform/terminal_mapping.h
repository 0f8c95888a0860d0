#pragma once

#include <optional>
#include <string>

namespace quillons {

// The terminal's colour number (ANSI order: 1 red, 4 blue) for a PC colour 0-15 (1 blue, 4 red).
int ansiColour(int pcColour);

// The program's key for what curses read: status OK with a character, or KEY_CODE_YES with a key
// code. Keys the program has no code for give nothing.
std::optional<std::string> programKey(int status, unsigned int key);

}  // namespace quillons
