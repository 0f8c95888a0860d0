#pragma once

#include "console/console.h"
#include "console/errors.h"
#include "console/printer.h"
#include "console/step.h"

namespace quillons {

// The one place where every fault of the run ends. The fatal path writes its two lines at the
// cursor in the current colours, waits for ENTER and ends the program with the error's report.
Step handleRuntimeError(const ProgramFault& fault, Console console, const Printer& printer,
                        ProgramEnd& end);

}  // namespace quillons
