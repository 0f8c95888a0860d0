/*
 * Answers a request for help or the version at once; otherwise opens the printer port, builds the
 * console, printer and pagers, and runs the program on them. Each object is built from ones
 * declared above it, so their order matters. The exit status is 2 for a bad printer setting or no
 * usable terminal, 1 for another exception or failed output of the help or version, and otherwise
 * what the program's end says.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/usage_screen.h"
#include "console/screen_pager.h"
#include "platform/device_signals.h"
#include "platform/readme_file.h"
#include "platform/system_pager.h"
#include "platform/system_ports.h"
#include "platform/terminal.h"

namespace {

// Help and the version need neither a terminal nor a printer setting, so they are answered before
// either is looked at. The usage screen is the one the program shows for "/?".
int answerWithoutTerminal(quillons::CommandLineRequest request) {
  using namespace quillons;
  if (request == CommandLineRequest::Version) {
    std::printf("%s\n", versionLine().c_str());
  } else {
    Screen screen;
    showUsage(screen);
    Terminal(screen).finish(true);
  }
  // Standard output is buffered, so a failed write may show only at the flush; ferror also catches
  // one that failed earlier.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::perror("quill_ex: standard output");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillons;
  std::setlocale(LC_ALL, "");
  ignoreDeviceSignals();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto request = commandLineRequest(arguments); request != CommandLineRequest::Run)
    return answerWithoutTerminal(request);

  std::unique_ptr<PrinterPort> port;
  try {
    const char* setting = std::getenv("QUILLONS_PRINTER");
    // Only an unset variable selects the default; one set to an empty text is passed on as it is.
    port = openPrinterPort(setting != nullptr ? std::string_view(setting) : defaultPrinterSetting);
  } catch (const BadPrinterSetting& error) {
    std::fprintf(stderr, "quill_ex: %s\n", error.what());
    return 2;
  }

  Screen screen;
  Terminal terminal(screen);
  Printer printer(*port);
  const Console console{screen, terminal, terminal};
  ScreenPager ownPager(console, installedTextFile);
  SystemPager pager(terminal, ownPager, installedTextFile);
  App app(console, printer, pager, arguments);
  app.programName = "quill_ex";

  try {
    const ProgramEnd end = runProgram(app);
    // The terminal is finished before anything goes to standard error, here and in both handlers
    // below.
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
