#include "app/command_line.h"

#include "base/text_services.h"

namespace quillons {

CommandLineRequest commandLineRequest(std::span<const std::string> arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return CommandLineRequest::Usage;
    if (argument == "--version") return CommandLineRequest::Version;
  }
  return commandLineText(arguments) == "/?" ? CommandLineRequest::Usage : CommandLineRequest::Run;
}

std::string versionLine() {
  return std::string("quill_ex ") + QUILLONS_VERSION;
}

}  // namespace quillons
