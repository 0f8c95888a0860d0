/*
 * Turns a command line into one run of a command from toolCommands() and its outcome into an exit
 * status. The subcommands are registered in table order, so the position of the parsed one also
 * finds its ToolCommand. Then the catalogues are loaded, the format and power are read, and the
 * command runs. Refusals travel as exceptions to the handlers in runQuillons, and each message
 * passes through oneLine on its way to err. Buffered results are written only after the command
 * has returned.
 */
#include "cli/commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "base/version.h"
#include "catalogue/load_catalogue.h"
#include "cli/command_table.h"
#include "cli/output_stream.h"
#include "cli/parse_refusals.h"
#include "cli/user_files.h"

namespace quillons {
namespace {

// A refusal is one line, whatever the user typed: control characters are shown escaped.
std::string oneLine(const std::string& message) {
  return escapeControlCharacters(message);
}

// A reader that went away ends the program as a filter ends: quietly, with status 0.
int writeFailed(const OutputError& error, std::ostream& err) {
  if (error.readerGone()) return 0;
  err << oneLine(std::string("quillons: ") + error.what()) << '\n';
  return 1;
}

// Whatever was written must have reached standard output: the last block goes out here.
int finished(std::ostream& out, std::ostream& err, int status) {
  // A failed write may show only when the buffer is flushed. The status passed in then gives way
  // to the one writeFailed chooses.
  try {
    out.flush();
    checkWritten(out, "standard output");
  } catch (const OutputError& error) {
    return writeFailed(error, err);
  }
  return status;
}

Format formatOf(const std::string& name, Format byDefault) {
  // An empty name means that --format was not given. Any name not listed here ends as JSON, so
  // unknown names have to be refused before this call.
  if (name.empty()) return byDefault;
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "ndjson") return Format::Ndjson;
  if (name == "correction") return Format::Correction;
  if (name == "touchstone") return Format::Touchstone;
  return Format::Json;
}

Catalogue loadedCatalogue() {
  LoadedCatalogue loaded = loadCatalogue();
  if (!loaded.sentinelFound) throw InputError("ERROR READING DATA");
  return std::move(loaded.catalogue);
}

}  // namespace

int runQuillons(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const ProgressDisplay& progress) {
  CLI::App app{"Attenuation, insertion loss and efficiency of TAVRIN coaxial cable assemblies.",
               "quillons"};
  app.set_version_flag("--version", "quillons " + std::string(programVersion));
  app.footer(limitsHelpText());
  // Exactly one command: none at all becomes a ParseError, handled below with the other parse
  // refusals.
  app.require_subcommand(1);
  // All subcommands share this object. They are tied to it before the parse fills it, so it has to
  // live through both.
  CommandOptions options;
  std::vector<CLI::App*> subcommands;
  for (const ToolCommand& command : toolCommands()) {
    subcommands.push_back(
        app.add_subcommand(std::string(command.name), std::string(command.purpose)));
    command.addOptions(*subcommands.back(), options);
  }

  const auto commands = toolCommands();
  // Looks at the first word before CLI11 does, so that the refusal can name it. A leading '-'
  // marks an option and is left to the parser; an empty argument counts as an unknown command.
  if (argc > 1 && argv[1][0] != '-' &&
      std::none_of(commands.begin(), commands.end(),
                   [&](const ToolCommand& command) { return command.name == argv[1]; })) {
    err << oneLine("quillons: " + unknownCommandRefusal(argv[1])) << '\n';
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) {  // --help, --version
      const int status = app.exit(error, out, err);
      return finished(out, err, status);
    }
    err << oneLine("quillons: " + parseRefusal(error, app, argc, argv)) << '\n';
    return 2;
  }
  // A successful parse means that one subcommand was given, so the search finds it and its offset
  // is a valid index into commands.
  const auto given = std::find_if(subcommands.begin(), subcommands.end(),
                                  [](const CLI::App* command) { return command->parsed(); });
  const ToolCommand& command = commands[static_cast<std::size_t>(given - subcommands.begin())];

  // Everything is computed into a buffer first, so that a refusal leaves nothing on stdout.
  std::ostringstream result;
  try {
    const Catalogue catalogue = loadedCatalogue();
    // A user catalogue is checked whole before anything is computed.
    std::optional<UserCatalogue> user;
    if (!options.catalogueFile.empty()) user = loadUserCatalogue(options.catalogueFile, catalogue);
    const CableSet cableSet = user ? CableSet(catalogue, *user) : CableSet(catalogue);
    const Format format = formatOf(options.format, command.defaultFormat);
    const auto power = options.power.empty()
                           ? std::nullopt
                           : std::optional<double>(parsePowerWatts(options.power));
    // A named const object makes the choice below one between two lvalues, so CommandRun refers to
    // either display without a copy.
    const ProgressDisplay none;
    command.run({options, cableSet, format, power, out, result, options.quiet ? none : progress});
  } catch (const InputProblems& problems) {
    for (const std::string& problem : problems.problems())
      err << oneLine("quillons: " + problem) << '\n';
    return 2;
  } catch (const InputError& error) {
    err << oneLine(std::string("quillons: ") + error.what()) << '\n';
    return 2;
  } catch (const OutputError& error) {
    return writeFailed(error, err);
  }
  out << result.str();
  return finished(out, err, 0);
}

}  // namespace quillons
