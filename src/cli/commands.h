#pragma once

#include <ostream>

namespace quillons {

// The whole quillons tool: parses the command line, writes results to out and the one line of a
// refusal to err. Returns the exit status: 0, or 2 when anything was refused.
int runQuillons(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace quillons
