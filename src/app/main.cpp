/*
 * Sets up the printer port, screen, terminal and pager, runs the program and turns its end into an
 * exit status. The printer setting is checked before the terminal is created, so a bad one is
 * reported with nothing to restore. Status 2 means a bad setting or no terminal, and 1 another
 * exception.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "console/device_signals.h"
#include "console/printer_ports.h"
#include "console/system_pager.h"
#include "console/terminal.h"

int main(int argc, char** argv) {
  using namespace quillons;
  std::setlocale(LC_ALL, "");
  ignoreDeviceSignals();

  std::unique_ptr<PrinterPort> port;
  try {
    const char* setting = std::getenv("QUILLONS_PRINTER");
    port = openPrinterPort(setting != nullptr ? std::string_view(setting) : defaultPrinterSetting);
  } catch (const BadPrinterSetting& error) {
    std::fprintf(stderr, "quill_ex: %s\n", error.what());
    return 2;
  }

  Screen screen;
  Terminal terminal(screen);
  Printer printer(*port);
  SystemPager pager(terminal);
  App app({screen, terminal}, printer, pager, {argv + 1, argv + argc});

  try {
    const ProgramEnd end = runProgram(app);
    // In each path the terminal is finished before stderr is written, so that the message does not
    // land in the program's screen.
    terminal.finish(end.leaveScreen);
    if (!end.errorReport.empty()) std::fprintf(stderr, "%s\n", end.errorReport.c_str());
    return end.exitStatus;
  } catch (const NotATerminal& error) {
    terminal.finish(false);
    std::fprintf(stderr, "quill_ex: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    terminal.finish(false);
    std::fprintf(stderr, "quill_ex: %s\n", error.what());
    return 1;
  }
}
