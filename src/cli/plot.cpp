#include "cli/plot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/loss.h"
#include "cli/output_stream.h"
#include "cli/plot_module.h"
#include "requests/chart_svg.h"
#include "requests/job_builder.h"

namespace quillons {
namespace {

// A page of 960 x 600 with the legend beside the plot area, while it fits there.
constexpr ChartFrame plotFrame{.width = 960, .plotHeight = 480, .legendBeside = true};

// The sweep's frequencies with the cable's maximum frequency among them when it is in range, so
// that its line ends there; another cable's maximum is no point of this line.
bool addsMaximum(const std::vector<float>& sweep, float rated) {
  return rated > sweep.front() && rated < sweep.back() &&
         !std::binary_search(sweep.begin(), sweep.end(), rated);
}

std::vector<float> lineFrequencies(const std::vector<float>& sweep, float rated) {
  std::vector<float> frequencies = sweep;
  if (addsMaximum(sweep, rated))
    frequencies.insert(std::upper_bound(frequencies.begin(), frequencies.end(), rated), rated);
  return frequencies;
}

// On a logarithmic loss axis a loss of 0.00 dB has no place: such points are left out.
std::vector<ChartLine> computeSeries(const CableSet& set, const Selection& selection,
                                     const std::vector<float>& sweep, bool logarithmicLoss,
                                     const ProgressDisplay& progress) {
  const Catalogue& catalogue = set.catalogue();
  const std::vector<int> cables = selectedCables(selection, set);
  JobSpec job = checkedJob(catalogue, Frequency{sweep.front(), "", FrequencyUnit::MHz},
                           selection.length, selection.connectors);
  std::vector<ChartLine> series;
  std::uint64_t points = 0;
  for (int cable : cables)
    points += sweep.size() + (addsMaximum(sweep, set.maxFrequency(cable)) ? 1 : 0);
  ProgressMeter meter(progress, points, "points");
  std::uint64_t computed = 0;
  for (int cable : cables) {
    ChartLine line;
    line.cable = cable;
    line.name = std::string(set.name(cable, selection.mode)) + (set.isUser(cable) ? " (user)" : "");
    for (float mhz : lineFrequencies(sweep, set.maxFrequency(cable))) {
      if (++computed % 1024 == 0) meter.update(computed);
      changeFrequency(catalogue, job, mhz);
      const ResultRow row = set.row(job, selection.mode, cable);
      if (row.status == RowStatus::Values && (!logarithmicLoss || row.insertionLoss > 0))
        line.points.emplace_back(mhz, row.insertionLoss);
    }
    if (line.points.size() >= 2) series.push_back(std::move(line));
  }
  return series;
}

// The title names the length and, for insertion loss, the connector at each end.
std::string titleOf(const Catalogue& catalogue, const Selection& selection) {
  std::string title =
      fmt::format("{} of TAVRIN cables, {} {} long",
                  selection.mode == CalcMode::InsertionLossMode ? "Insertion loss" : "Attenuation",
                  selection.length.value, lengthUnitName(selection.length.unit));
  if (selection.connectors) {
    title += fmt::format(
        ", connector #1 {}, connector #2 {}",
        catalogue.connectors[static_cast<std::size_t>(selection.connectors->first)].name,
        catalogue.connectors[static_cast<std::size_t>(selection.connectors->second)].name);
  }
  return title;
}

}  // namespace

PlotFormat plotFormatOf(const std::string& output, const std::string& format) {
  std::string name = format;
  if (name.empty()) {
    if (output == "-") return PlotFormat::Svg;
    const auto dot = output.rfind('.');
    name = dot == std::string::npos ? "" : output.substr(dot + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (name == "svg") return PlotFormat::Svg;
  if (name == "png") return PlotFormat::Png;
  if (name == "pdf") return PlotFormat::Pdf;
  throw InputError("--output must end in .svg, .png or .pdf, or --format must name one of them");
}

int writePlot(const CableSet& cables, const Selection& selection,
              const std::vector<float>& frequencies, const PlotOptions& options, std::ostream& out,
              const std::string& what, const ProgressDisplay& progress) {
  const Catalogue& catalogue = cables.catalogue();
  if (selection.connectors) {
    for (float mhz : frequencies) {
      checkConnectorFrequency(catalogue, selection.connectors->first, mhz);
      checkConnectorFrequency(catalogue, selection.connectors->second, mhz);
    }
  }
  ChartDescription description;
  description.lines =
      computeSeries(cables, selection, frequencies, options.logarithmicLoss, progress);
  description.title = titleOf(catalogue, selection);
  description.lossName =
      selection.mode == CalcMode::InsertionLossMode ? "Insertion loss" : "Attenuation";
  description.fromMhz = frequencies.front();
  description.toMhz = frequencies.back();
  description.logarithmicFrequency = !options.linearFrequency;
  description.logarithmicLoss = options.logarithmicLoss;
  const ChartModel chart = chartModel(description, plotFrame);
  const ChartPalette& palette = chartPalette(ChartScheme::Light);

  // SVG is the core's own drawing; only PNG and PDF need the plot module and its cairo.
  bool written = true;
  if (options.format == PlotFormat::Svg) {
    out << chartSvg(chart, palette);
  } else {
    written = loadPlotModule()({options.format, chart, palette}, out);
  }
  checkWritten(out, what);  // the reason of a failed write, where the stream knows it
  if (!written) throw OutputError(writeFailureMessage(what, 0), false);
  return static_cast<int>(chart.lines.size());
}

}  // namespace quillons
