#pragma once

#include <ostream>

#include "cli/progress.h"

namespace quillons {

// The whole quillons tool: parses the command line, writes results to out and the one line of a
// refusal or a failure to err. Returns the exit status: 0; 1 when a write failed (out, or a file
// the tool writes), except a write into a pipe whose reader went away, which ends with 0; 2 when
// anything was refused. A sweep, plot or link that takes long shows its progress on the display,
// unless --quiet is given.
int runQuillons(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const ProgressDisplay& progress = {});

}  // namespace quillons
