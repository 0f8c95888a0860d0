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
#include "cli/output_stream.h"

namespace quillons {
namespace {

constexpr double width = 960, height = 600;
constexpr double left = 80, right = 200, top = 50, bottom = 70;  // margins around the plot area
constexpr double lineWidth = 1.5;  // data lines only; axes and grid are thinner

struct Rgb {
  double r, g, b;
};
constexpr std::array<Rgb, 13> palette = {{{0.12, 0.47, 0.71},
                                          {1.00, 0.50, 0.05},
                                          {0.17, 0.63, 0.17},
                                          {0.84, 0.15, 0.16},
                                          {0.58, 0.40, 0.74},
                                          {0.55, 0.34, 0.29},
                                          {0.89, 0.47, 0.76},
                                          {0.50, 0.50, 0.50},
                                          {0.74, 0.74, 0.13},
                                          {0.09, 0.75, 0.81},
                                          {0.00, 0.00, 0.55},
                                          {0.55, 0.00, 0.00},
                                          {0.00, 0.39, 0.00}}};

struct Series {
  std::string name;
  std::vector<std::pair<double, double>> points;  // MHz, dB
};

cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<std::ostream*>(closure);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
  return out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

double niceStep(double span) {
  const double rough = span / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

class Axes {
 public:
  Axes(double fromMhz, double toMhz, double maxDb, bool logarithmic)
      : from_(fromMhz),
        to_(toMhz == fromMhz ? fromMhz * 1.01 : toMhz),
        maxDb_(maxDb),
        log_(logarithmic) {}

  double x(double mhz) const {
    const double share =
        log_ ? std::log(mhz / from_) / std::log(to_ / from_) : (mhz - from_) / (to_ - from_);
    return left + share * (width - left - right);
  }
  double y(double db) const { return height - bottom - db / maxDb_ * (height - top - bottom); }

  void draw(cairo_t* cr, const std::string& lossName) const {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, left, top, width - left - right, height - top - bottom);
    cairo_stroke(cr);
    cairo_set_font_size(cr, 12);
    for (double mhz : frequencyTicks()) {
      drawGrid(cr, x(mhz), top, x(mhz), height - bottom);
      label(cr, fmt::format("{}", mhz), x(mhz), height - bottom + 18, 0.5);
    }
    const double step = niceStep(maxDb_);
    for (double db = 0; db <= maxDb_ + 1e-9; db += step) {
      drawGrid(cr, left, y(db), width - right, y(db));
      label(cr, fmt::format("{}", db), left - 8, y(db) + 4, 1);
    }
    cairo_set_font_size(cr, 14);
    label(cr, "Frequency (MHz)", left + (width - left - right) / 2, height - 25, 0.5);
    cairo_save(cr);
    cairo_translate(cr, 25, top + (height - top - bottom) / 2);
    cairo_rotate(cr, -M_PI / 2);
    label(cr, lossName + " (dB)", 0, 0, 0.5);
    cairo_restore(cr);
  }

 private:
  std::vector<double> frequencyTicks() const {
    std::vector<double> ticks;
    if (log_) {
      for (double decade = std::pow(10.0, std::floor(std::log10(from_))); decade <= to_;
           decade *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
          if (decade * factor >= from_ && decade * factor <= to_) ticks.push_back(decade * factor);
        }
      }
    } else {
      const double step = niceStep(to_ - from_);
      for (double mhz = std::ceil(from_ / step) * step; mhz <= to_ + 1e-9; mhz += step)
        ticks.push_back(mhz);
    }
    return ticks;
  }
  static void drawGrid(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Text anchored at (x, y): align 0 left, 0.5 centre, 1 right.
  static void label(cairo_t* cr, const std::string& text, double x, double y, double align) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - align * extents.x_advance, y);
    cairo_show_text(cr, text.c_str());
  }

  double from_, to_, maxDb_;
  bool log_;
};

std::vector<Series> computeSeries(const CableSet& set, const Selection& selection,
                                  std::vector<float> frequencies) {
  const Catalogue& catalogue = set.catalogue();
  const std::vector<int> cables = selectedCables(selection, set);
  // Every line ends at its cable's maximum frequency, so that point is drawn when it is in range.
  for (int cable : cables) {
    const float rated = set.maxFrequency(cable);
    if (rated > frequencies.front() && rated < frequencies.back()) frequencies.push_back(rated);
  }
  std::sort(frequencies.begin(), frequencies.end());
  frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

  JobSpec job = checkedJob(catalogue, Frequency{frequencies.front(), "", FrequencyUnit::MHz},
                           selection.length, selection.connectors);
  std::vector<Series> series;
  for (int cable : cables) {
    Series line;
    line.name = std::string(set.name(cable, selection.mode)) + (set.isUser(cable) ? " (user)" : "");
    for (float mhz : frequencies) {
      job.frequencyMhz = mhz;
      deriveGridAndClass(catalogue, job);
      const ResultRow row = set.row(job, selection.mode, cable);
      if (row.status == RowStatus::Values) line.points.emplace_back(mhz, row.insertionLoss);
    }
    if (line.points.size() >= 2) series.push_back(std::move(line));
  }
  return series;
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
              const std::string& what) {
  const Catalogue& catalogue = cables.catalogue();
  if (selection.connectors) {
    for (float mhz : frequencies) {
      checkConnectorFrequency(catalogue, selection.connectors->first, mhz);
      checkConnectorFrequency(catalogue, selection.connectors->second, mhz);
    }
  }
  const std::vector<Series> series = computeSeries(cables, selection, frequencies);
  double maxDb = 0;
  for (const Series& line : series) {
    for (const auto& point : line.points) maxDb = std::max(maxDb, point.second);
  }
  maxDb = maxDb > 0 ? maxDb * 1.05 : 1;

  cairo_surface_t* surface = nullptr;
  switch (options.format) {
    case PlotFormat::Svg:
      surface = cairo_svg_surface_create_for_stream(writeToStream, &out, width, height);
      break;
    case PlotFormat::Pdf:
      surface = cairo_pdf_surface_create_for_stream(writeToStream, &out, width, height);
      break;
    case PlotFormat::Png:
      surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                           static_cast<int>(height));
      break;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  const bool insertionLoss = selection.mode == CalcMode::InsertionLossMode;
  const Axes axes(frequencies.front(), frequencies.back(), maxDb, !options.linearFrequency);
  axes.draw(cr, insertionLoss ? "Insertion loss" : "Attenuation");
  cairo_set_font_size(cr, 15);
  cairo_move_to(cr, left, 30);
  cairo_show_text(cr, fmt::format("TAVRIN cables, {} {} long", selection.length.value,
                                  selection.length.unit == LengthUnit::Metres ? "m" : "ft")
                          .c_str());

  cairo_set_font_size(cr, 12);
  for (std::size_t i = 0; i < series.size(); ++i) {
    const Rgb colour = palette[i % palette.size()];
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr, lineWidth);
    const double dashes[] = {6, 3};
    cairo_set_dash(cr, dashes, i < palette.size() ? 0 : 2,
                   0);  // the second round of colours is dashed
    for (std::size_t p = 0; p < series[i].points.size(); ++p) {
      const auto [mhz, db] = series[i].points[p];
      (p == 0 ? cairo_move_to : cairo_line_to)(cr, axes.x(mhz), axes.y(db));
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The legend: a filled swatch and the cable's name.
    const double legendY = top + 10 + static_cast<double>(i) * 18;
    cairo_rectangle(cr, width - right + 15, legendY - 9, 20, 10);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, width - right + 42, legendY);
    cairo_show_text(cr, series[i].name.c_str());
  }

  cairo_destroy(cr);
  bool written =
      options.format != PlotFormat::Png ||
      cairo_surface_write_to_png_stream(surface, writeToStream, &out) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(surface);
  written = written && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  checkWritten(out, what);  // the reason of a failed write, where the stream knows it
  if (!written) throw OutputError(writeFailureMessage(what, 0), false);
  return static_cast<int>(series.size());
}

}  // namespace quillons
