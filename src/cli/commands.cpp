#include "cli/commands.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "base/text_services.h"
#include "catalogue/load_catalogue.h"
#include "cli/atomic_output_file.h"
#include "cli/budget.h"
#include "cli/cable_source.h"
#include "cli/catalogue_tables.h"
#include "cli/inputs.h"
#include "cli/job_builder.h"
#include "cli/link.h"
#include "cli/link_arguments.h"
#include "cli/link_file.h"
#include "cli/link_output.h"
#include "cli/ordered_chunks.h"
#include "cli/output_stream.h"
#include "cli/parse_refusals.h"
#include "cli/plot.h"
#include "cli/sweep.h"
#include "cli/table_output.h"
#include "cli/user_files.h"

namespace quillons {
namespace {

// The options every command may take, as typed; they are read only once the command is known.
struct Options {
  std::string frequency, length, connectors, power, format;
  std::string from, to, cables, output, plotFormat, maxLoss, minEfficiency;
  std::string step, points;
  std::optional<int> jobs;
  std::vector<std::string> cable;  // --cable, once for a correction table
  std::string catalogueFile, linkFile;
  std::vector<std::string> segments, losses;
  bool logarithmic = false;
  bool linear = false;
  bool logarithmicLoss = false;
};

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
  try {
    out.flush();
    checkWritten(out, "standard output");
  } catch (const OutputError& error) {
    return writeFailed(error, err);
  }
  return status;
}

constexpr const char* powerHelp =
    "Power fed in: 100W, 250mW, 1.5kW or 50dBm; a bare number is watts";

Format formatOf(const std::string& name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "ndjson") return Format::Ndjson;
  if (name == "correction") return Format::Correction;
  return Format::Json;
}

Catalogue loadedCatalogue() {
  LoadedCatalogue loaded = loadCatalogue();
  if (!loaded.sentinelFound) throw InputError("ERROR READING DATA");
  return std::move(loaded.catalogue);
}

std::optional<std::pair<int, int>> connectorsOf(const Options& options) {
  if (options.connectors.empty()) return std::nullopt;
  return parseConnectorPair(options.connectors);
}

Selection selectionOf(const Options& options, const CableSet& cables) {
  Selection selection;
  selection.connectors = connectorsOf(options);
  selection.mode = selection.connectors ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  selection.length = parseLength(options.length);
  checkLength(selection.length);
  if (!options.cables.empty()) selection.cables = parseCableList(options.cables, cables);
  return selection;
}

// The link of the command line, or of its --file.
LinkRequest linkRequestOf(const Options& options, const CableSet& cables) {
  if (!options.linkFile.empty())
    return readLinkFile(readWholeFile(options.linkFile), options.linkFile, cables);
  return linkFromArguments({options.frequency, options.segments, options.losses, options.power},
                           cables);
}

FrequencySteps stepsOf(const Options& options, int defaultPoints) {
  FrequencySteps steps;
  steps.fromMhz = parseFrequency(options.from, "--from").mhz;
  steps.toMhz = parseFrequency(options.to, "--to").mhz;
  if (!options.step.empty()) steps.stepMhz = parseFrequencyStep(options.step);
  steps.points = options.points.empty() ? defaultPoints : parsePointCount(options.points);
  steps.logarithmic = options.logarithmic;
  return steps;
}

void addFormat(CLI::App* command, Options& options, bool withText) {
  command
      ->add_option("--format", options.format,
                   withText ? "text (the default), csv or json"
                            : "csv (the default), json, ndjson (one JSON object a line), or "
                              "correction (an instrument's correction table, Hz,dB, for one "
                              "--cable)")
      ->check(withText ? CLI::IsMember({"text", "csv", "json"})
                       : CLI::IsMember({"csv", "json", "ndjson", "correction"}));
}

void addCatalogue(CLI::App* command, Options& options) {
  command->add_option("--catalogue", options.catalogueFile,
                      "A JSON file of your own cables, added after the built-in 25");
  command->footer(limitsHelpText());
}

void addSelection(CLI::App* command, Options& options) {
  command->add_option("--from", options.from, "First frequency (2400, 2.4G, 2.4GHz)")->required();
  command->add_option("--to", options.to, "Last frequency")->required();
  auto* step = command->add_option("--step", options.step,
                                   "Frequency step, in the units of --from (10, 10MHz, 0.01G)");
  auto* points = command->add_option("--points", options.points, "Number of frequencies");
  step->excludes(points);
  command->add_flag("--log", options.logarithmic, "Space the points by equal ratios")
      ->needs(points);
  command->add_option("--length", options.length, "Assembly length (50, 50ft, 30m)")->required();
  command->add_option("--connectors", options.connectors,
                      "Connectors at both ends, A,B: insertion loss");
  command->add_option("--cables", options.cables,
                      "Cables: numbers, ranges and names (1,3-5,RA20P-50)");
  addCatalogue(command, options);
}

}  // namespace

int runQuillons(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Attenuation, insertion loss and efficiency of TAVRIN coaxial cable assemblies.",
               "quillons"};
  app.set_version_flag("--version", std::string("quillons 2.10"));
  app.footer(limitsHelpText());
  app.require_subcommand(1);
  Options options;

  auto* insertionLoss =
      app.add_subcommand("insertion-loss", "Insertion loss of cables 1 to 13 for one job");
  insertionLoss->add_option("--frequency", options.frequency, "Frequency (2400, 2.4G, 2.4GHz)")
      ->required();
  insertionLoss->add_option("--length", options.length, "Assembly length (50, 50ft, 30m)")
      ->required();
  insertionLoss
      ->add_option("--connectors", options.connectors,
                   "Connectors at both ends, A,B (N,SMA or 1,2)")
      ->required();
  insertionLoss->add_option("--power", options.power, powerHelp);
  addCatalogue(insertionLoss, options);
  addFormat(insertionLoss, options, true);

  auto* attenuation = app.add_subcommand("attenuation", "Attenuation of all 25 cables for one job");
  attenuation->add_option("--frequency", options.frequency, "Frequency (2400, 2.4G, 2.4GHz)")
      ->required();
  attenuation->add_option("--length", options.length, "Assembly length (50, 50ft, 30m)")
      ->required();
  attenuation->add_option("--power", options.power, powerHelp);
  addCatalogue(attenuation, options);
  addFormat(attenuation, options, true);

  auto* sweep = app.add_subcommand("sweep", "One row for each frequency and cable");
  addSelection(sweep, options);
  addFormat(sweep, options, false);
  sweep->add_option("--cable", options.cable, "The one cable of a correction table");
  sweep
      ->add_option("--jobs", options.jobs,
                   "Threads that compute the rows (by default one per processor); the output is "
                   "the same")
      ->check(CLI::Range(1, 1024));

  auto* plot = app.add_subcommand("plot", "Loss against frequency as SVG, PNG or PDF");
  addSelection(plot, options);
  plot->add_option("--output", options.output,
                   "The file to write: .svg, .png or .pdf, or - for standard output")
      ->required();
  plot->add_option("--format", options.plotFormat,
                   "svg, png or pdf (by default the extension of --output, svg for -)")
      ->check(CLI::IsMember({"svg", "png", "pdf"}));
  plot->add_flag("--linear", options.linear,
                 "A linear frequency axis instead of a logarithmic one");
  plot->add_flag("--log-y", options.logarithmicLoss, "A logarithmic loss axis");

  auto* budget =
      app.add_subcommand("budget", "The longest assembly of each cable within a loss budget");
  budget->add_option("--frequency", options.frequency, "Frequency (2400, 2.4G, 2.4GHz)")
      ->required();
  auto* maxLoss = budget->add_option("--max-loss", options.maxLoss,
                                     "Largest insertion loss in dB, above 0 (3, 3dB)");
  auto* minEfficiency = budget->add_option("--min-efficiency", options.minEfficiency,
                                           "Smallest efficiency in %, 0 to 100 (50, 50%)");
  maxLoss->excludes(minEfficiency);
  budget->add_option("--connectors", options.connectors,
                     "Connectors at both ends, A,B: insertion loss");
  addCatalogue(budget, options);
  addFormat(budget, options, true);

  auto* link = app.add_subcommand(
      "link", "Several assemblies in a chain, with fixed losses and the mismatch at each junction");
  auto* linkFrequency =
      link->add_option("--frequency", options.frequency, "Frequency (2400, 2.4G, 2.4GHz)");
  auto* segment = link->add_option("--segment", options.segments,
                                   "An assembly, CABLE:LENGTH:CONN1,CONN2 (1:50ft:N,SMA); once for "
                                   "each, in the order of the chain");
  auto* loss =
      link->add_option("--loss", options.losses,
                       "A fixed loss, DB:LABEL (0.4:lightning arrester); as often as needed");
  auto* linkPower = link->add_option("--power", options.power, powerHelp);
  link->add_option("--file", options.linkFile,
                   "The link from a JSON file, as --format json writes it")
      ->excludes(linkFrequency)
      ->excludes(segment)
      ->excludes(loss)
      ->excludes(linkPower);
  addCatalogue(link, options);
  addFormat(link, options, true);

  auto* cables = app.add_subcommand("cables", "The cable catalogue");
  addCatalogue(cables, options);
  addFormat(cables, options, true);
  auto* connectors =
      app.add_subcommand("connectors", "The connectors and the cables they are offered on");
  addCatalogue(connectors, options);
  addFormat(connectors, options, true);

  const std::vector<CLI::App*> commands = app.get_subcommands({});
  if (argc > 1 && argv[1][0] != '-' &&
      std::none_of(commands.begin(), commands.end(),
                   [&](const CLI::App* command) { return command->get_name() == argv[1]; })) {
    err << oneLine(fmt::format("quillons: unknown command \"{}\" (insertion-loss, attenuation, "
                               "sweep, plot, budget, link, "
                               "cables or connectors)",
                               argv[1]))
        << '\n';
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
  if (options.format.empty()) options.format = sweep->parsed() ? "csv" : "text";

  // Everything is computed into a buffer first, so that a refusal leaves nothing on stdout.
  std::ostringstream result;
  try {
    const Catalogue catalogue = loadedCatalogue();
    // A user catalogue is checked whole before anything is computed.
    std::optional<UserCatalogue> user;
    if (!options.catalogueFile.empty()) user = loadUserCatalogue(options.catalogueFile, catalogue);
    const CableSet cableSet = user ? CableSet(catalogue, *user) : CableSet(catalogue);
    const Format format = formatOf(options.format);
    const auto power = options.power.empty()
                           ? std::nullopt
                           : std::optional<double>(parsePowerWatts(options.power));
    if (insertionLoss->parsed() || attenuation->parsed()) {
      const auto pair = insertionLoss->parsed()
                            ? std::optional(parseConnectorPair(options.connectors))
                            : std::nullopt;
      const JobSpec job = checkedJob(catalogue, parseFrequency(options.frequency),
                                     parseLength(options.length), pair);
      const CalcMode mode = pair ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
      writeTable(result, computeTable(cableSet, job, mode, power), cableSet, format);
    } else if (sweep->parsed()) {
      if (options.step.empty() && options.points.empty())
        throw InputError("sweep needs --step or --points");
      Selection selection = selectionOf(options, cableSet);
      selectCorrectionCable(selection, options.cable, format, cableSet);
      // A sweep can be large: it is checked before its first row and then written as it goes.
      writeSweep(out, cableSet, selection, FrequencyList(stepsOf(options, 0)), format,
                 options.jobs.value_or(availableProcessors()));
    } else if (plot->parsed()) {
      const PlotOptions plotOptions{plotFormatOf(options.output, options.plotFormat),
                                    options.linear, options.logarithmicLoss};
      const Selection selection = selectionOf(options, cableSet);
      const std::vector<float> frequencies = sweepFrequencies(stepsOf(options, 200));
      if (options.output == "-") {
        writePlot(cableSet, selection, frequencies, plotOptions, result, "standard output");
      } else {
        AtomicOutputFile file(options.output);
        const int lines =
            writePlot(cableSet, selection, frequencies, plotOptions, file.stream(), options.output);
        file.commit();
        // Where the plot went to standard output, a line after it would spoil it.
        if (!file.sharesStandardOutput())
          result << "wrote " << options.output << " with " << lines
                 << (lines == 1 ? " line\n" : " lines\n");
      }
    } else if (budget->parsed()) {
      if (options.maxLoss.empty() && options.minEfficiency.empty()) {
        throw InputError("budget needs --max-loss or --min-efficiency");
      }
      const Frequency frequency = parseFrequency(options.frequency);
      LossBudget limits;
      if (!options.maxLoss.empty()) limits.maxLossDb = parseMaxLoss(options.maxLoss);
      if (!options.minEfficiency.empty())
        limits.minEfficiencyPercent = parseMinEfficiency(options.minEfficiency);
      writeBudgets(result, computeBudgets(cableSet, frequency.mhz, connectorsOf(options), limits),
                   frequency, limits, format, cableSet);
    } else if (link->parsed()) {
      writeLink(result, computeLink(cableSet, linkRequestOf(options, cableSet)), cableSet, format);
    } else if (cables->parsed()) {
      writeCables(result, cableSet, format);
    } else if (connectors->parsed()) {
      writeConnectors(result, cableSet, format);
    }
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
