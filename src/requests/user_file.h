#pragma once

#include <string>

#include "requests/inputs.h"

namespace quillons {

// The whole text of a file the user named, as every face that reads a path asks for it, or
// InputError saying why it cannot be read ("cannot read NAME: WHY"): among other reasons, that it
// holds more than largestFileBytes. Never more than that is read, whatever the file is (a device,
// a pipe without end, a sparse file of gigabytes).
std::string readWholeFile(const std::string& path);

}  // namespace quillons
