/*
 * Decides whether a fault leads back to the results or ends the program. Both ways first undo a
 * shortened printer time-out; after that only a fatal fault fills in ProgramEnd, so a recoverable
 * one leaves it untouched.
 */
#include "results/fault_handler.h"

#include <fmt/format.h>

namespace quillons {
namespace {

bool isRecoverable(int number) {
  return number == errors::deviceTimeout || number == errors::deviceFault ||
         number == errors::outOfPaper || number == errors::deviceUnavailable;
}

}  // namespace

Step handleRuntimeError(const ProgramFault& fault, const FaultContext& context, ProgramEnd& end) {
  // The saved setting is the system's only once a report has taken it.
  if (context.print.reportStarted) restorePrinterTimeout(context.print, context.printer.port());
  if (isRecoverable(fault.number())) {
    showPrinterErrorBox(context.console, context.colours);
    return Step::RedrawResults;
  }

  Screen& screen = context.console.screen;
  screen.writeText("There has been a fatal error with the printer");
  screen.lineEnd();
  // Written even when no device has failed yet; the line is then blank but still takes its row.
  screen.writeText(context.printer.lastDeviceErrorName());
  screen.lineEnd();
  context.console.keyboard.waitForEnter();

  end.exitStatus = 1;
  end.leaveScreen = true;
  end.errorReport = fmt::format("{} (error {})", fault.what(), fault.number());
  if (!context.programName.empty())
    end.errorReport = fmt::format("{}: {}", context.programName, end.errorReport);
  return Step::End;
}

}  // namespace quillons
