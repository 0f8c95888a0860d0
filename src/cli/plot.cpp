#include "cli/plot.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/loss.h"
#include "cli/job_builder.h"
#include "cli/plot_drawing.h"

namespace quillons {
namespace {

constexpr double width = plotWidth, height = plotHeight;

enum class Kind { Svg, Png, Pdf };

Kind kindOf(const std::string& file) {
  const auto dot = file.rfind('.');
  std::string extension = dot == std::string::npos ? "" : file.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "svg") return Kind::Svg;
  if (extension == "png") return Kind::Png;
  if (extension == "pdf") return Kind::Pdf;
  throw InputError("--output must end in .svg, .png or .pdf");
}

// On a logarithmic loss axis a loss of 0.00 dB has no place: such points are left out.
std::vector<PlotLine> computeSeries(const Catalogue& catalogue, const Selection& selection,
                                    std::vector<float> frequencies, bool logarithmicLoss) {
  const std::vector<int> cables = selectedCables(selection);
  // Every line ends at its cable's maximum frequency, so that point is drawn when it is in range.
  for (int cable : cables) {
    const float rated = catalogue.cables.cable(cable).maxFrequency;
    if (rated > frequencies.front() && rated < frequencies.back()) frequencies.push_back(rated);
  }
  std::sort(frequencies.begin(), frequencies.end());
  frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

  JobSpec job = checkedJob(catalogue, Frequency{frequencies.front(), "", FrequencyUnit::MHz},
                           selection.length, selection.connectors);
  std::vector<PlotLine> series;
  for (int cable : cables) {
    PlotLine line;
    for (float mhz : frequencies) {
      job.frequencyMhz = mhz;
      deriveGridAndClass(catalogue, job);
      const ResultRow row = computeResultRow(catalogue, job, selection.mode, cable);
      line.name = row.name;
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
                  selection.length.value, selection.length.unit == LengthUnit::Metres ? "m" : "ft");
  if (selection.connectors) {
    title += fmt::format(
        ", connector #1 {}, connector #2 {}",
        catalogue.connectors[static_cast<std::size_t>(selection.connectors->first)].name,
        catalogue.connectors[static_cast<std::size_t>(selection.connectors->second)].name);
  }
  return title;
}

}  // namespace

int writePlot(const Catalogue& catalogue, const Selection& selection,
              const std::vector<float>& frequencies, const PlotOptions& options) {
  const Kind kind = kindOf(options.output);
  if (selection.connectors) {
    for (float mhz : frequencies) {
      checkConnectorFrequency(catalogue, selection.connectors->first, mhz);
      checkConnectorFrequency(catalogue, selection.connectors->second, mhz);
    }
  }
  PlotPicture picture;
  picture.lines = computeSeries(catalogue, selection, frequencies, options.logarithmicLoss);
  picture.title = titleOf(catalogue, selection);
  picture.lossName =
      selection.mode == CalcMode::InsertionLossMode ? "Insertion loss" : "Attenuation";
  picture.fromMhz = frequencies.front();
  picture.toMhz = frequencies.back();
  picture.logarithmicFrequency = !options.linearFrequency;
  picture.logarithmicLoss = options.logarithmicLoss;

  cairo_surface_t* surface = nullptr;
  switch (kind) {
    case Kind::Svg:
      surface = cairo_svg_surface_create(options.output.c_str(), width, height);
      break;
    case Kind::Pdf:
      surface = cairo_pdf_surface_create(options.output.c_str(), width, height);
      break;
    case Kind::Png:
      surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                           static_cast<int>(height));
      break;
  }
  cairo_t* cr = cairo_create(surface);
  drawPlot(cr, picture);
  cairo_destroy(cr);
  if (kind == Kind::Png &&
      cairo_surface_write_to_png(surface, options.output.c_str()) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw InputError("cannot write " + options.output);
  }
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) throw InputError("cannot write " + options.output);
  return static_cast<int>(picture.lines.size());
}

}  // namespace quillons
