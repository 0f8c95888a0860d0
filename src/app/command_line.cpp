/*
 * Decides from the arguments whether to run the program, show its usage or print its version.
 */
#include "app/command_line.h"

#include "base/text_services.h"
#include "base/version.h"

namespace quillons {

CommandLineRequest commandLineRequest(std::span<const std::string> arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return CommandLineRequest::Usage;
    if (argument == "--version") return CommandLineRequest::Version;
  }
  // Reached only when no option matched, so "/?" followed by "--version" gives the version.
  return commandLineText(arguments) == "/?" ? CommandLineRequest::Usage : CommandLineRequest::Run;
}

std::string versionLine() {
  return "quill_ex " + std::string(programVersion);
}

}  // namespace quillons
