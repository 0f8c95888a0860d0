#pragma once

#include <string>

namespace quillons {

// The README.DOC to show: the one in the current directory, or else the copy installed beside the
// program (share/quillons under its prefix); "README.DOC" when there is neither, for the pager to
// say that it cannot be read.
std::string readmeFile();

}  // namespace quillons
