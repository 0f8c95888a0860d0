#pragma once

#include <string_view>

#include "console/colour_scheme.h"

namespace quillons {

// Four colour numbers at characters 1-2, 4-5, 7-8 and 10-11 of the command line. A text shorter
// than 11 characters, a value outside 0-15, or a pair that is equal (as typed, or as the screen
// would show it) gives the defaults, silently.
ColourScheme parseColourArguments(std::string_view text);

}  // namespace quillons
