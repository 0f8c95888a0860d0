#pragma once

#include <optional>

namespace quillons {

// The terminal's colour number (ANSI order: 1 red, 4 blue) for a PC colour 0-15 (1 blue, 4 red).
int ansiColour(int pcColour);

// Where the locale cannot show Unicode: the letter that selects a code page 437 character in the
// terminal's line-drawing set (the VT100 alternate character set, as the terminal database's acsc
// maps it), for the box frames, the other line pieces and the few signs that set also has.
std::optional<char> lineDrawingOf(unsigned char cp437);

}  // namespace quillons
