#pragma once

namespace quillons {

// The terminal's colour number (ANSI order: 1 red, 4 blue) for a PC colour 0-15 (1 blue, 4 red).
int ansiColour(int pcColour);

}  // namespace quillons
