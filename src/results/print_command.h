#pragma once

#include <cstdint>
#include <string>

#include "base/step.h"
#include "printer/printer.h"
#include "results/results_context.h"

namespace quillons {

// What the print command keeps between its steps: the time-out setting found before the latest
// report (0 before the first), and whether a report is under way with the time-out shortened.
struct PrintState {
  std::uint8_t savedPrinterTimeout = 0;
  bool reportStarted = false;
};

// Ready only when the status byte is exactly 144: not busy and selected, no other bit set.
bool checkPrinterReady(PrinterPort& port);
// "Printing to LPT1 ..." in the box colours; returns at once with the cursor on row 14, column 1.
void showPrintingBox(Screen& screen, const ColourScheme& colours);
// "PRINTER ERROR DETECTED" in black on red until ENTER.
void showPrinterErrorBox(Console console, const ColourScheme& colours);
void shortenPrinterTimeout(PrintState& state, PrinterPort& port);
void restorePrinterTimeout(PrintState& state, PrinterPort& port);

// P at the results prompt: checks the printer, prints the report with the time-out shortened,
// and goes back to the results on the same page. A printer fault goes to the fault handler.
Step printTable(const ResultsContext& context, Printer& printer, PrintState& state,
                const std::string& date);

}  // namespace quillons
