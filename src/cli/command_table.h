#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calc/cable_set.h"
#include "cli/command_options.h"
#include "cli/progress.h"
#include "requests/table_output.h"

namespace quillons {

// What a command works with once its options are parsed and its catalogue is loaded.
struct CommandRun {
  const CommandOptions& options;
  const CableSet& cables;
  Format format;                     // --format, or the command's default
  std::optional<double> powerWatts;  // --power, read before the command's other values
  std::ostream& out;  // standard output, for a sweep, which writes its rows as they come
  // Everything else, which reaches standard output only once the command is done, so that a
  // refusal leaves nothing there.
  std::ostream& result;
  const ProgressDisplay& progress;  // none with --quiet
};

// One command of the tool.
struct ToolCommand {
  std::string_view name;
  std::string_view purpose;  // one line, as --help lists it
  void (*addOptions)(CLI::App& command, CommandOptions& options);
  void (*run)(const CommandRun& run);
  Format defaultFormat = Format::Text;
};

// Every command in the order --help lists them: the one list that the subcommands, --help, the
// refusals of a missing or unknown command and the dispatch are made from.
std::span<const ToolCommand> toolCommands();

// The commands' names as a sentence lists them: "insertion-loss, attenuation, ... or connectors".
std::string commandNamesText();

}  // namespace quillons
