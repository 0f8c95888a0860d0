#pragma once

#include <string>
#include <string_view>

namespace quillons {

// The file of a text the program names (README.DOC): the one in the current directory, or else the
// copy installed beside the program (share/quillons under its prefix); the name itself when there
// is neither, for the pager to say that it cannot be read.
std::string installedTextFile(std::string_view name);

}  // namespace quillons
