/*
 * Declares the command-line options of each command with CLI11, with their help and the checks
 * that need no more than the text itself. Each add function takes a subcommand and binds its
 * options to the fields of one CommandOptions, which CLI11 fills when it parses, so that object
 * must outlive the parsing. Most values stay as typed text here and are read by the run functions
 * of the command table. The helpers in the unnamed namespace add groups that several commands
 * share, and the format helpers also list the output columns so that the help can give their
 * units.
 */
#include "cli/command_options.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "base/input_limits.h"
#include "requests/column_units.h"

namespace quillons {
namespace {

constexpr const char* powerHelp =
    "Power fed in: 100W, 250mW, 1.5kW or 50dBm; a bare number is watts";
constexpr const char* frequencyHelp = "Frequency (2400, 2.4G, 2.4GHz)";
constexpr const char* lengthHelp = "Assembly length (50, 50ft, 30m)";

// --format of a command whose text is laid out like the results screen, with the units of the
// columns of its CSV, which are also the fields of its JSON.
void addFormat(CLI::App& command, CommandOptions& options,
               std::span<const std::string_view> columns) {
  command
      .add_option("--format", options.format,
                  formatHelp("text (the default), csv or json", columns))
      ->check(CLI::IsMember({"text", "csv", "json"}));
}
// Lets a caller write the columns in braces. The span points into the list's own array, which
// lasts until the call is over, so it must not be kept beyond that.
void addFormat(CLI::App& command, CommandOptions& options,
               std::initializer_list<std::string_view> columns) {
  addFormat(command, options, std::span(columns.begin(), columns.size()));
}

// A table's columns with those that --load-swr, --load-return-loss and --velocity-factor add
// after them, then the last ones.
std::vector<std::string_view> withAfterLoss(std::initializer_list<std::string_view> first,
                                            std::initializer_list<std::string_view> last = {}) {
  std::vector<std::string_view> columns(first);
  columns.insert(columns.end(),
                 {"totalLossWithLoad", "mismatchLoss", "powerReflectedWatts", "powerReflectedDbm",
                  "powerToLoadWatts", "powerToLoadDbm", "delayNs", "electricalLengthDegrees",
                  "electricalLengthWavelengths"});
  columns.insert(columns.end(), last);
  return columns;
}

// What a table adds after its loss: the load's mismatch and the delay of a velocity factor.
void addAfterLoss(CLI::App& command, CommandOptions& options) {
  // Both loads at once are refused where every face reads them, in one sentence for all.
  command.add_option("--load-swr", options.loadSwr, loadSwrHelpText());
  command.add_option("--load-return-loss", options.loadReturnLoss, loadReturnLossHelpText());
  command.add_option("--velocity-factor", options.velocityFactor, velocityFactorHelpText());
}

// For the commands that can take long.
void addQuiet(CLI::App& command, CommandOptions& options) {
  command.add_flag("--quiet", options.quiet,
                   "No progress line, which a terminal on stderr shows after a second");
}

void addCatalogue(CLI::App& command, CommandOptions& options) {
  command.add_option("--catalogue", options.catalogueFile,
                     "A JSON file of your own cables, added after the built-in 25");
  // The limits go into the footer here because each command takes --catalogue, so one call gives
  // both.
  command.footer(limitsHelpText());
}

// The frequencies, length, connectors and cables of a sweep or a plot.
void addSelection(CLI::App& command, CommandOptions& options) {
  command.add_option("--from", options.from, "First frequency (2400, 2.4G, 2.4GHz)")->required();
  command.add_option("--to", options.to, "Last frequency")->required();
  // Neither --step nor --points is required at this point: a sweep without them is refused when it
  // runs, and a plot falls back to 200 points.
  auto* step = command.add_option("--step", options.step,
                                  "Frequency step, in the units of --from (10, 10MHz, 0.01G)");
  auto* points = command.add_option("--points", options.points, "Number of frequencies");
  // CLI11 applies an exclusion both ways, so one call covers either order on the command line.
  step->excludes(points);
  // Equal ratios need a count and not a step: three points from 10 to 1000 are 10, 100 and 1000,
  // which have no common difference.
  command.add_flag("--log", options.logarithmic, "Space the points by equal ratios")->needs(points);
  command.add_option("--length", options.length, lengthHelp)->required();
  // Left out, the sweep or plot gives attenuation alone; given, it gives insertion loss.
  // selectionOf makes that choice from whether the text is empty.
  command.add_option("--connectors", options.connectors,
                     "Connectors at both ends, A,B: insertion loss");
  command.add_option("--cables", options.cables,
                     "Cables: numbers, ranges and names (1,3-5,RA20P-50)");
  addCatalogue(command, options);
}

}  // namespace

// The connectors are required here, unlike in a sweep, since this command has no attenuation mode
// to fall back to.
void addInsertionLossOptions(CLI::App& command, CommandOptions& options) {
  command.add_option("--frequency", options.frequency, frequencyHelp)->required();
  command.add_option("--length", options.length, lengthHelp)->required();
  command
      .add_option("--connectors", options.connectors, "Connectors at both ends, A,B (N,SMA or 1,2)")
      ->required();
  command.add_option("--power", options.power, powerHelp);
  addAfterLoss(command, options);
  addCatalogue(command, options);
  // Beside the attenuation command's columns this table has insertionLoss, reflectiveLoss and
  // connectorLoss, which depend on the connectors.
  addFormat(command, options,
            withAfterLoss(
                {"frequencyMhz", "length", "attenuationPer100", "totalAttenuation", "insertionLoss",
                 "efficiency", "powerOutWatts", "powerOutDbm", "reflectiveLoss", "connectorLoss"},
                {"ratedWatts"}));
}

// Has no --connectors, so the run function passes none, and that selects the attenuation mode.
void addAttenuationOptions(CLI::App& command, CommandOptions& options) {
  command.add_option("--frequency", options.frequency, frequencyHelp)->required();
  command.add_option("--length", options.length, lengthHelp)->required();
  command.add_option("--power", options.power, powerHelp);
  addAfterLoss(command, options);
  addCatalogue(command, options);
  addFormat(command, options,
            withAfterLoss({"frequencyMhz", "length", "attenuationPer100", "totalAttenuation",
                           "efficiency", "powerOutWatts", "powerOutDbm"},
                          {"ratedWatts"}));
}

// Has a format list of its own, without text, in place of addFormat. Some pairs of options that
// parse here are refused later by runSweep, such as --power with a correction table.
void addSweepOptions(CLI::App& command, CommandOptions& options) {
  addSelection(command, options);
  command
      .add_option("--format", options.format,
                  formatHelp("csv (the default), json, ndjson (one JSON object a line), "
                             "correction (an instrument's correction table of one --cable, Hz,dB) "
                             "or touchstone (a two-port .s2p file of one --cable, Hz and S in "
                             "magnitude and degrees; needs a velocity factor)",
                             withAfterLoss(
                                 {"frequencyMhz", "length", "attenuationPer100", "totalAttenuation",
                                  "insertionLoss", "efficiency", "powerOutWatts", "powerOutDbm",
                                  "reflectiveLoss", "connectorLoss"},
                                 {"ratedWatts"})))
      ->check(CLI::IsMember({"csv", "json", "ndjson", "correction", "touchstone"}));
  // Separate from --cables, which takes a list of numbers, ranges and names. It is bound to a
  // vector, so what was given reaches selectCorrectionCable as a list, together with the format.
  command.add_option("--cable", options.cable,
                     "The one cable of a correction table or a Touchstone file");
  command.add_option("--power", options.power, powerHelp);
  addAfterLoss(command, options);
  // Left out, the optional stays empty and the run function asks for the default number. The range
  // keeps out 0 and negative counts.
  command
      .add_option("--jobs", options.jobs,
                  "Threads that compute the rows (by default one per processor that other work "
                  "leaves free); the output is the same")
      ->check(CLI::Range(1, 1024));
  addQuiet(command, options);
}

// Shares the selection with the sweep but binds --format to plotFormat, not to format. It stays
// empty when not given, and the extension of --output then decides.
void addPlotOptions(CLI::App& command, CommandOptions& options) {
  addSelection(command, options);
  command
      .add_option("--output", options.output,
                  "The file to write: .svg, .png or .pdf, or - for standard output")
      ->required();
  command
      .add_option("--format", options.plotFormat,
                  "svg, png or pdf (by default the extension of --output, svg for -)")
      ->check(CLI::IsMember({"svg", "png", "pdf"}));
  command.add_flag("--linear", options.linear,
                   "A linear frequency axis instead of a logarithmic one");
  command.add_flag("--log-y", options.logarithmicLoss, "A logarithmic loss axis");
  addQuiet(command, options);
}

// --max-loss and --min-efficiency exclude each other, but that one of them must be there is
// checked only in runBudget.
void addBudgetOptions(CLI::App& command, CommandOptions& options) {
  command.add_option("--frequency", options.frequency, frequencyHelp)->required();
  auto* maxLoss = command.add_option("--max-loss", options.maxLoss,
                                     "Largest insertion loss in dB, above 0 (3, 3dB)");
  auto* minEfficiency = command.add_option("--min-efficiency", options.minEfficiency,
                                           "Smallest efficiency in %, 0 to 100 (50, 50%)");
  maxLoss->excludes(minEfficiency);
  command.add_option("--connectors", options.connectors,
                     "Connectors at both ends, A,B: insertion loss");
  // Only the velocity factor is added and not the whole of addAfterLoss, since a budget takes no
  // load.
  command.add_option("--velocity-factor", options.velocityFactor, velocityFactorHelpText());
  addCatalogue(command, options);
  // A budget gives a length in feet and one in metres, each with its own delay and phase, so those
  // three columns appear twice with the unit in their names.
  addFormat(command, options,
            {"feet", "metres", "delayNsFeet", "electricalLengthDegreesFeet",
             "electricalLengthWavelengthsFeet", "delayNsMetres", "electricalLengthDegreesMetres",
             "electricalLengthWavelengthsMetres"});
}

// Nothing is required here, because the link may come from the options or from --file, and the
// frequency from --frequency or from a sweep.
void addLinkOptions(CLI::App& command, CommandOptions& options) {
  auto* frequency = command.add_option("--frequency", options.frequency, frequencyHelp);
  auto* segment = command.add_option("--segment", options.segments,
                                     "An assembly, CABLE:LENGTH:CONN1,CONN2 (1:50ft:N,SMA); once "
                                     "for each, in the order of the chain");
  auto* loss =
      command.add_option("--loss", options.losses,
                         "A fixed loss, DB:LABEL (0.4:lightning arrester), or one that changes "
                         "with frequency, DB@FREQUENCY,...:LABEL (0.2@100M,0.4@2.4G:arrester), "
                         "interpolated between its points; as often as needed");
  auto* power = command.add_option("--power", options.power, powerHelp);
  // The file stands for a whole link, so it excludes the options that describe one. --from and
  // --to are not among them: a link read from a file can still be taken across frequency.
  auto* file = command
                   .add_option("--file", options.linkFile,
                               "The link from a JSON file, as --format json writes it")
                   ->excludes(frequency)
                   ->excludes(segment)
                   ->excludes(loss)
                   ->excludes(power);
  addAfterLoss(command, options);
  // The file holds the load and the velocity factor of the link it was written for.
  for (const char* name : {"--load-swr", "--load-return-loss", "--velocity-factor"})
    file->excludes(command.get_option(name));
  // Across frequency: the frequencies of a sweep in place of --frequency.
  auto* from = command.add_option("--from", options.from,
                                  "Across frequency: the first frequency, in place of --frequency");
  auto* to = command.add_option("--to", options.to, "Across frequency: the last frequency");
  auto* step = command.add_option("--step", options.step,
                                  "Across frequency: the step, in the units of --from");
  auto* points =
      command.add_option("--points", options.points, "Across frequency: the number of frequencies");
  step->excludes(points);
  command.add_flag("--log", options.logarithmic, "Space the points by equal ratios")->needs(points);
  // A sweep replaces the single frequency, so the two exclude each other. needs works in one
  // direction only, so it is set on both ends: neither --from nor --to is taken alone.
  from->excludes(frequency)->needs(to);
  to->needs(from);
  addCatalogue(command, options);
  // Takes the formats of both uses, since the check can't see whether --from was given. The run
  // functions refuse the rest: ndjson without --from passes here and is turned down in runLink,
  // and text with --from in runLinkSweep.
  command
      .add_option(
          "--format", options.format,
          formatHelp("text (the default), csv or json; across frequency csv (the "
                     "default), json, ndjson, correction (Hz,dB of the whole link) or "
                     "svg (its chart)",
                     withAfterLoss({"frequencyMhz", "length", "attenuationPer100",
                                    "totalAttenuation", "insertionLoss", "efficiency",
                                    "lowestChange", "highestChange", "lowestLoss", "highestLoss",
                                    "powerOutWatts", "powerOutDbm", "powerOutWattsLowest",
                                    "powerOutWattsHighest", "reflectiveLoss", "connectorLoss"})))
      ->check(CLI::IsMember({"text", "csv", "json", "ndjson", "correction", "svg"}));
  addQuiet(command, options);
}

// Lists the catalogue, so beyond the format it needs no job, only the optional file of user
// cables.
void addCablesOptions(CLI::App& command, CommandOptions& options) {
  addCatalogue(command, options);
  addFormat(command, options, {"maxFrequencyMhz", "powerRating"});
}

// Same pattern as the cables command, with the one column that carries a unit.
void addConnectorsOptions(CLI::App& command, CommandOptions& options) {
  addCatalogue(command, options);
  addFormat(command, options, {"maxFrequencyMhz"});
}

}  // namespace quillons
