#pragma once

#include <string>

namespace quillons {

// What the classic view's script must agree on with the program, as one JSON object, so that the
// script types none of it again: the grid's size, the numbers the page sends for keys (the base
// of a scan code, the scan code of each browser key the program reads and the character of
// Enter, Backspace, Escape and Tab, by the key's name),
// how a frame's cell packs its character, colours and blink, and the printer conditions by name,
// ready first.
std::string classicLayoutJson();

}  // namespace quillons
