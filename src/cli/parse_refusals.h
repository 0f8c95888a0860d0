#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace quillons {

// The sentence, after "quillons: ", that refuses a command line the option parser rejected: it
// names what is missing or unexpected and how to write it, in the tool's own words rather than
// the parser's.
std::string parseRefusal(const CLI::ParseError& error, const CLI::App& app, int argc,
                         const char* const* argv);

// The sentence for a command line without a command.
std::string missingCommandRefusal();

}  // namespace quillons
