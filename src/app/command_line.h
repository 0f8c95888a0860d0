#pragma once

#include <span>
#include <string>

namespace quillons {

enum class CommandLineRequest { Run, Usage, Version };

// What the command line asks for: the usage screen for "/?" (the whole command line, after
// leading blanks) or for an argument "--help" or "-h"; the version line for "--version"; else the
// program, with whatever colour numbers the text holds. The first of the options given counts.
CommandLineRequest commandLineRequest(std::span<const std::string> arguments);

// The program's name and version on one line, as --version prints it.
std::string versionLine();

}  // namespace quillons
