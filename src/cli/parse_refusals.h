#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace quillons {

// The sentence, after "quillons: ", that refuses a command line the option parser rejected: it
// names what is missing or unexpected and how to write it, in the tool's own words rather than
// the parser's.
std::string parseRefusal(const CLI::ParseError& error, const CLI::App& app, int argc,
                         const char* const* argv);

// The sentence for a command line without a command, and for one whose first word is no command:
// both list every command.
std::string missingCommandRefusal();
std::string unknownCommandRefusal(std::string_view given);

}  // namespace quillons
