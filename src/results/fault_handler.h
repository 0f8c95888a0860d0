#pragma once

#include <string_view>

#include "base/errors.h"
#include "base/step.h"
#include "console/colour_scheme.h"
#include "console/console.h"
#include "printer/printer.h"
#include "results/print_command.h"

namespace quillons {

struct FaultContext {
  Console console;
  const ColourScheme& colours;
  Printer& printer;
  PrintState& print;
  std::string_view programName;  // before a fatal message, when the face gives one
};

// The one place where every fault of the run ends. A printer timeout, fault, out of paper or
// unavailable device (24, 25, 27, 68) restores the time-out, shows the printer-error box and goes
// back to the results. Every other error is fatal: two lines at the cursor in the current colours,
// ENTER, and the program ends with the error's report, which names the program as its face does.
Step handleRuntimeError(const ProgramFault& fault, const FaultContext& context, ProgramEnd& end);

}  // namespace quillons
