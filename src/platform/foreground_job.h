#pragma once

#include <string>
#include <vector>

#include "platform/terminal.h"

namespace quillons {

// Runs a program (an argument list, no shell) as the terminal's foreground job, in a process group
// of its own that the terminal serves meanwhile: Ctrl+C, Ctrl+\ and Ctrl+Z reach the job alone.
// The terminal leaves program mode only once the job has it, and is back in the program's own
// modes before the program's group has it again, so no key typed in the job's time becomes a
// signal to the program. A job that stops (Ctrl+Z) is continued, as no shell will do it; one that
// cannot go on is killed. However the job ends, the program has the terminal back when this
// returns. Returns false when no process could be made for the job.
bool runForegroundJob(const std::vector<std::string>& arguments, Terminal& terminal);

}  // namespace quillons
