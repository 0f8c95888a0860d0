#pragma once

#include <string>
#include <vector>

namespace quillons {

// What a terminal too small for the screen shows instead: the size the program needs, the size
// the window has, and that Q ends the program; each sentence from the start of a line, broken
// between words to fit the window's width (a word wider than the window is cut).
std::vector<std::string> sizeNotice(int windowColumns, int windowRows);

}  // namespace quillons
