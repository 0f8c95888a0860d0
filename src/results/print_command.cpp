/*
 * Runs the print command: check the printer, show the box, shorten the time-out, write the report,
 * restore the time-out. PrintState carries the saved setting across the report, so the fault
 * handler can finish the restoring when the report is cut short.
 */
#include "results/print_command.h"

#include "console/popup_box.h"
#include "console/screen_writing.h"
#include "report/report_writer.h"

namespace quillons {

bool checkPrinterReady(PrinterPort& port) {
  return port.status() == PrinterPort::readyStatus;
}

void showPrintingBox(Screen& screen, const ColourScheme& colours) {
  drawPopupBox(screen, 11, PopupStyle::InfoStyle, colours);
  writeLineAt(screen, 13, 30, "Printing to LPT1 ...");
}

void showPrinterErrorBox(Console console, const ColourScheme& colours) {
  drawPopupBox(console.screen, 11, PopupStyle::AlertStyle, colours);
  writeLineAt(console.screen, 12, 16, "            PRINTER ERROR DETECTED");
  writeLineAt(console.screen, 14, 16, "           PRESS ENTER TO TRY AGAIN.");
  console.keyboard.waitForEnter();
}

// Must be paired with restorePrinterTimeout: a second call in between would save the shortened 1
// over the system's value.
void shortenPrinterTimeout(PrintState& state, PrinterPort& port) {
  state.savedPrinterTimeout = port.timeout();
  state.reportStarted = true;
  port.setTimeout(1);
}

void restorePrinterTimeout(PrintState& state, PrinterPort& port) {
  port.setTimeout(state.savedPrinterTimeout);
  state.reportStarted = false;
}

Step printTable(const ResultsContext& context, Printer& printer, PrintState& state,
                const std::string& date) {
  // A printer that is not ready is turned away before the time-out is touched, so there is nothing
  // to restore here.
  if (!checkPrinterReady(printer.port())) {
    showPrinterErrorBox(context.console, context.colours);
    return Step::RedrawResults;
  }
  showPrintingBox(context.console.screen, context.colours);
  context.console.display.present();  // the box stays up while the report prints
  shortenPrinterTimeout(state, printer.port());
  // A fault thrown here skips the restore below and leaves reportStarted true, which tells the
  // fault handler to do it.
  writeReport(printer, {context.catalogue, context.texts, context.mode, context.job}, date);
  restorePrinterTimeout(state, printer.port());
  return Step::RedrawResults;
}

}  // namespace quillons
