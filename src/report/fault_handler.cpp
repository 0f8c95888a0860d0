/*
 * Shows a fatal fault on the screen, holds it there until ENTER, then fills in how the program
 * ends.
 */
#include "report/fault_handler.h"

#include <fmt/format.h>

namespace quillons {

Step handleRuntimeError(const ProgramFault& fault, Console console, const Printer& printer,
                        ProgramEnd& end) {
  console.screen.writeText("There has been a fatal error with the printer");
  console.screen.lineEnd();
  // The name comes from the printer, not from the fault, so it is blank when no device has failed.
  console.screen.writeText(printer.lastDeviceErrorName());
  console.screen.lineEnd();
  console.keyboard.waitForEnter();

  end.exitStatus = 1;
  end.leaveScreen = true;
  end.errorReport = fmt::format("quill_ex: {} (error {})", fault.what(), fault.number());
  return Step::End;
}

}  // namespace quillons
