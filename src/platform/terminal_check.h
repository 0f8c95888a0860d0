#pragma once

#include <optional>
#include <string>

namespace quillons {

// Why the terminal type named by TERM (nullptr when unset) cannot show the program's screen, as
// one line naming it and saying what the program needs; nothing when it can. It must be in the
// terminal database and able to place the cursor. Nothing is sent to the terminal.
std::optional<std::string> terminalRefusal(const char* term);

}  // namespace quillons
