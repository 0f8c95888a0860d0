/*
 * Holds the table of the tool's commands and the functions that run them. Each entry ties a name
 * and its help to the function that adds the options and the one that carries the command out. A
 * run function receives a CommandRun with the typed options, the cables, the format and the
 * streams; it parses the texts into a request, computes, and hands the result to a writer. Bad
 * input leaves as an InputError, and the checks come before the first output wherever a result is
 * written as it goes.
 */
#include "cli/command_table.h"

#include <fmt/format.h>

#include <array>

#include "base/text_services.h"
#include "base/version.h"
#include "calc/loss.h"
#include "cli/atomic_output_file.h"
#include "cli/file_date.h"
#include "cli/ordered_chunks.h"
#include "cli/output_stream.h"
#include "cli/plot.h"
#include "cli/threaded_sweep.h"
#include "requests/budget.h"
#include "requests/catalogue_tables.h"
#include "requests/chart_palette.h"
#include "requests/chart_svg.h"
#include "requests/inputs.h"
#include "requests/job_builder.h"
#include "requests/link.h"
#include "requests/link_arguments.h"
#include "requests/link_file.h"
#include "requests/link_output.h"
#include "requests/link_sweep.h"
#include "requests/touchstone.h"
#include "requests/user_file.h"

namespace quillons {
namespace {

// No text gives nullopt, which the callers take as the attenuation mode and not as an error.
std::optional<std::pair<int, int>> connectorsOf(const CommandOptions& options) {
  if (options.connectors.empty()) return std::nullopt;
  return parseConnectorPair(options.connectors);
}

// Whether connectors were given decides the mode, so the two fields always agree. With no --cables
// the list keeps its initial value.
Selection selectionOf(const CommandOptions& options, const CableSet& cables) {
  Selection selection;
  selection.connectors = connectorsOf(options);
  selection.mode = selection.connectors ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  selection.length = parseLength(options.length);
  // Checked at once, so that a bad length is refused before any frequency is worked out.
  checkLength(selection.length);
  if (!options.cables.empty()) selection.cables = parseCableList(options.cables, cables);
  return selection;
}

// defaultPoints is 0 for the callers that have already refused a request without --step and
// --points, and 200 for a plot. It is also set when only --step was given, so a plot with a step
// hands on both figures.
FrequencySteps stepsOf(const CommandOptions& options, int defaultPoints) {
  FrequencySteps steps;
  steps.fromMhz = parseFrequency(options.from, "--from").mhz;
  steps.toMhz = parseFrequency(options.to, "--to").mhz;
  if (!options.step.empty()) steps.stepMhz = parseFrequencyStep(options.step);
  steps.points = options.points.empty() ? defaultPoints : parsePointCount(options.points);
  steps.logarithmic = options.logarithmic;
  return steps;
}

// The one job of an insertion-loss or attenuation table.
void runTable(const CommandRun& run, std::optional<std::pair<int, int>> connectors) {
  const JobSpec job = checkedJob(run.cables.catalogue(), parseFrequency(run.options.frequency),
                                 parseLength(run.options.length), connectors);
  const CalcMode mode = connectors ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  const AfterLossRequest afterLoss = afterLossFromArguments(
      {run.options.loadSwr, run.options.loadReturnLoss, run.options.velocityFactor});
  writeTable(run.result, computeTable(run.cables, job, mode, run.powerWatts, afterLoss), run.cables,
             run.format);
}

// Parses the connectors without asking whether they are there, since the option is required for
// this command.
void runInsertionLoss(const CommandRun& run) {
  runTable(run, parseConnectorPair(run.options.connectors));
}

void runAttenuation(const CommandRun& run) {
  runTable(run, std::nullopt);
}

// One cable's two-port file, checked whole before its first line and then written as it goes.
void runTouchstone(const CommandRun& run, const Selection& selection,
                   std::optional<float> velocityFactor) {
  const FrequencyList frequencies(stepsOf(run.options, 0));
  const SweepPlan plan = planSweep(run.cables, selection, frequencies, Format::Touchstone);
  // The file describes one cable, so the first of the plan is the one whose velocity factor is
  // looked up, with the one from the command line passed beside it. This comes before the writing,
  // so that a refusal leaves no half file.
  const VelocityFactorChoice velocity =
      touchstoneVelocityFactor(run.cables, plan.cables.front(), selection.mode, velocityFactor);
  const TouchstoneStamp stamp{programVersion, fileDate()};
  writeTouchstone(run.out, run.cables, selection, plan, frequencies, velocity, stamp);
  // The rows go straight to the stream, so a failed write, as on a full disk, is looked for once
  // they are out.
  checkWritten(run.out, "standard output");
}

void runSweep(const CommandRun& run) {
  const CommandOptions& options = run.options;
  // The parser refuses both together but lets neither through, which would leave no way to space
  // the frequencies.
  if (options.step.empty() && options.points.empty())
    throw InputError("sweep needs --step or --points");
  Selection selection = selectionOf(options, run.cables);
  // Changes the selection according to --cable and the format, so it must run before the selection
  // is used.
  selectCorrectionCable(selection, options.cable, run.format, run.cables);
  const SweepFigures figures{
      run.powerWatts,
      afterLossFromArguments({options.loadSwr, options.loadReturnLoss, options.velocityFactor})};
  // These two formats have no place for power or a load. They are refused, not dropped, so that
  // nobody takes the file to include them.
  const bool oneLossOnly = run.format == Format::Touchstone || run.format == Format::Correction;
  if (oneLossOnly && (figures.powerWatts || figures.afterLoss.load)) {
    throw InputError(fmt::format(
        "--format {} holds the loss alone: give --power, --load-swr or --load-return-loss with "
        "--format csv, json or ndjson",
        run.format == Format::Touchstone ? "touchstone" : "correction"));
  }
  // Handled before the next check, because a Touchstone file takes the velocity factor that a
  // correction table refuses.
  if (run.format == Format::Touchstone) {
    runTouchstone(run, selection, figures.afterLoss.velocityFactor);
    return;
  }
  if (run.format == Format::Correction && figures.afterLoss.velocityFactor) {
    throw InputError(
        "--format correction holds the loss alone: give --velocity-factor with --format csv, "
        "json, ndjson or touchstone");
  }
  // A sweep can be large: it is checked before its first row and then written as it goes.
  writeSweep(run.out, run.cables, selection, FrequencyList(stepsOf(options, 0)), run.format,
             options.jobs.value_or(defaultJobs()), run.progress, figures);
}

void runPlot(const CommandRun& run) {
  const CommandOptions& options = run.options;
  // Worked out first, so that an unsuitable format or extension is refused before the curves are
  // computed.
  const PlotOptions plotOptions{plotFormatOf(options.output, options.plotFormat), options.linear,
                                options.logarithmicLoss};
  const Selection selection = selectionOf(options, run.cables);
  const std::vector<float> frequencies = sweepFrequencies(stepsOf(options, 200));
  if (options.output == "-") {
    writePlot(run.cables, selection, frequencies, plotOptions, run.result, "standard output",
              run.progress);
    return;
  }
  // The plot goes to the stream of this object and counts as finished only at commit(). An
  // exception from writePlot passes that line by.
  AtomicOutputFile file(options.output);
  const int lines = writePlot(run.cables, selection, frequencies, plotOptions, file.stream(),
                              options.output, run.progress);
  file.commit();
  // Where the plot went to standard output, a line after it would spoil it.
  if (!file.sharesStandardOutput())
    run.result << "wrote " << options.output << " with " << lines
               << (lines == 1 ? " line\n" : " lines\n");
}

// Needs one of the two limits. The parser lets at most one through, so one field of limits is set
// and the other keeps its initial value.
void runBudget(const CommandRun& run) {
  const CommandOptions& options = run.options;
  if (options.maxLoss.empty() && options.minEfficiency.empty())
    throw InputError("budget needs --max-loss or --min-efficiency");
  const Frequency frequency = parseFrequency(options.frequency);
  LossBudget limits;
  if (!options.maxLoss.empty()) limits.maxLossDb = parseMaxLoss(options.maxLoss);
  if (!options.minEfficiency.empty())
    limits.minEfficiencyPercent = parseMinEfficiency(options.minEfficiency);
  // Passes empty texts for the two loads, so that the velocity factor is read and checked by the
  // same code as in the other commands.
  const std::optional<float> velocityFactor =
      afterLossFromArguments({"", "", options.velocityFactor}).velocityFactor;
  writeBudgets(
      run.result,
      computeBudgets(run.cables, frequency.mhz, connectorsOf(options), limits, velocityFactor),
      frequency, limits, run.format, run.cables);
}

// The link at each frequency of a sweep, one line each; a file's refusal names the file.
void runLinkSweep(const CommandRun& run, const LinkRequest& request) {
  const CommandOptions& options = run.options;
  // Looks at the text as typed and not at run.format, to tell a given "text" from no format at
  // all, which means csv here.
  if (options.format == "text") {
    throw InputError(
        "a link across frequency is written as csv (the default), json, ndjson or correction");
  }
  if (options.step.empty() && options.points.empty())
    throw InputError("a link across frequency needs --step or --points");
  const FrequencyList frequencies(stepsOf(options, 0));
  std::vector<LinkTotal> totals;
  // Only an InputError is caught, and only a link from a file gets the name put in front: with
  // --file the user has typed none of the values the message speaks of.
  try {
    ProgressMeter meter(run.progress, frequencies.size(), "frequencies");
    totals = computeLinkSweep(run.cables, request, frequencies,
                              [&](std::size_t done) { meter.update(done); });
  } catch (const InputError& error) {
    if (options.linkFile.empty()) throw;
    throw InputError(fmt::format("{}: {}", shownFileName(options.linkFile), error.what()));
  }
  // Also decided from the typed text. A chart takes its own way out with a fixed frame and the
  // light palette and never reaches writeLinkSweep.
  if (options.format == "svg") {
    constexpr ChartFrame frame{.width = 960, .plotHeight = 480, .legendBeside = true};
    run.result << chartSvg(chartModel(linkSweepChart(request, totals, options.logarithmic), frame),
                           chartPalette(ChartScheme::Light));
    return;
  }
  writeLinkSweep(run.result, request, totals, run.cables,
                 options.format.empty() ? Format::Csv : run.format);
}

void runLink(const CommandRun& run) {
  const CommandOptions& options = run.options;
  // The link of the command line, or of its --file.
  const LinkRequest request =
      options.linkFile.empty()
          ? linkFromArguments({options.frequency,
                               options.segments,
                               options.losses,
                               options.power,
                               {options.loadSwr, options.loadReturnLoss, options.velocityFactor},
                               !options.from.empty()},
                              run.cables)
          : readLinkFile(readWholeFile(options.linkFile), options.linkFile, run.cables,
                         !options.from.empty());
  if (!options.from.empty()) {
    runLinkSweep(run, request);
    return;
  }
  // The parser accepts these for any link, so a link at one frequency has to refuse them here.
  if (run.format == Format::Ndjson || run.format == Format::Correction || options.format == "svg") {
    throw InputError(
        "--format ndjson, correction and svg are for a link across frequency: give --from and "
        "--to with --points or --step in place of --frequency");
  }
  LinkResult link;
  {
    // The block ends the meter's life before the link is written.
    ProgressMeter meter(run.progress, request.segments.size(), "segments");
    link = computeLink(run.cables, request, [&](std::size_t done) { meter.update(done); });
  }
  writeLink(run.result, link, run.cables, run.format);
}

void runCables(const CommandRun& run) {
  writeCables(run.result, run.cables, run.format);
}

void runConnectors(const CommandRun& run) {
  writeConnectors(run.result, run.cables, run.format);
}

// The order here is the order in which commandNamesText lists the names. The sweep alone names a
// format at the end of its entry, as its output is csv unless told otherwise. The array's size is
// fixed: a ninth entry needs the number raised, and one removed needs it lowered, or an empty
// command would remain.
constexpr std::array<ToolCommand, 8> commands = {{
    {"insertion-loss", "Insertion loss of cables 1 to 13 for one job", addInsertionLossOptions,
     runInsertionLoss},
    {"attenuation", "Attenuation of all 25 cables for one job", addAttenuationOptions,
     runAttenuation},
    {"sweep", "One row for each frequency and cable", addSweepOptions, runSweep, Format::Csv},
    {"plot", "Loss against frequency as SVG, PNG or PDF", addPlotOptions, runPlot},
    {"budget", "The longest assembly of each cable within a loss budget", addBudgetOptions,
     runBudget},
    {"link", "Several assemblies in a chain, with fixed losses and the mismatch at each junction",
     addLinkOptions, runLink},
    {"cables", "The cable catalogue", addCablesOptions, runCables},
    {"connectors", "The connectors and the cables they are offered on", addConnectorsOptions,
     runConnectors},
}};

}  // namespace

// The array is static, so the span stays valid for the whole run.
std::span<const ToolCommand> toolCommands() {
  return commands;
}

// Puts ", " between the names and " or " before the last: "insertion-loss, attenuation, ... cables
// or connectors". It is built from the table, so a new command shows up without a change here.
std::string commandNamesText() {
  std::string text;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    text += i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ";
    text += commands[i].name;
  }
  return text;
}

}  // namespace quillons
