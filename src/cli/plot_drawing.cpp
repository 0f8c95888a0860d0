// The plot module: draws the lines the tool computed with cairo, the one part of the tool that
// needs it. Built as a module of its own and loaded by `quillons plot` alone.
#include "cli/plot_drawing.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "cli/plot_styles.h"

namespace quillons {
namespace {

constexpr double width = plotWidth, height = plotHeight;
constexpr double left = 80, right = 200, top = 50, bottom = 70;  // margins around the plot area
constexpr double lineWidth = 1.5;     // data lines only; axes and grid are thinner
constexpr double legendSample = 48;   // long enough for a whole period of every dash pattern
constexpr double legendSpacing = 18;  // 25 entries fit beside the plot area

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
  Axes(const PlotPicture& picture, const LossScale& loss)
      : from_(picture.fromMhz),
        to_(picture.toMhz == picture.fromMhz ? picture.fromMhz * 1.01 : picture.toMhz),
        logFrequency_(picture.logarithmicFrequency),
        logLoss_(picture.logarithmicLoss),
        loss_(loss) {}

  double x(double mhz) const {
    const double share = logFrequency_ ? std::log(mhz / from_) / std::log(to_ / from_)
                                       : (mhz - from_) / (to_ - from_);
    return left + share * (width - left - right);
  }
  double y(double db) const {
    const double share = logLoss_ ? std::log(db / loss_.low) / std::log(loss_.high / loss_.low)
                                  : (db - loss_.low) / (loss_.high - loss_.low);
    return height - bottom - share * (height - top - bottom);
  }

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
    for (double db : loss_.ticks) {
      drawGrid(cr, left, y(db), width - right, y(db));
      label(cr, fmt::format("{}", db), left - 8, y(db) + 4, 1);
    }
    cairo_set_font_size(cr, 14);
    label(cr, "Frequency (MHz)", left + (width - left - right) / 2, height - 25, 0.5);
    cairo_save(cr);
    cairo_translate(cr, 25, top + (height - top - bottom) / 2);
    cairo_rotate(cr, -M_PI / 2);
    label(cr, lossName + (logLoss_ ? " (dB, logarithmic)" : " (dB)"), 0, 0, 0.5);
    cairo_restore(cr);
  }

  // Text anchored at (x, y): align 0 left, 0.5 centre, 1 right.
  static void label(cairo_t* cr, const std::string& text, double x, double y, double align) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - align * extents.x_advance, y);
    cairo_show_text(cr, text.c_str());
  }

 private:
  std::vector<double> frequencyTicks() const {
    std::vector<double> ticks;
    if (logFrequency_) {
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

  double from_, to_;
  bool logFrequency_, logLoss_;
  LossScale loss_;
};

void useStyle(cairo_t* cr, const LineStyle& style) {
  cairo_set_source_rgb(cr, style.red, style.green, style.blue);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_dash(cr, style.dashes.data(), static_cast<int>(style.dashes.size()), 0);
}

}  // namespace

LossScale lossScale(double lowestDb, double highestDb, bool logarithmic) {
  LossScale scale;
  if (!logarithmic) {
    scale.high = highestDb > 0 ? highestDb * 1.05 : 1;
    const double step = niceStep(scale.high);
    for (double db = 0; db <= scale.high + 1e-9; db += step) scale.ticks.push_back(db);
    return scale;
  }
  // Decades by their exponents, so that every tick is the double nearest its decimal (0.01).
  // A shown 0.01 is the float just below it: a little slack keeps it on its own decade.
  constexpr double slack = 1e-6;
  const int first = lowestDb > 0 ? static_cast<int>(std::floor(std::log10(lowestDb) + slack)) : -2;
  const int last = std::max(
      first + 1, highestDb > 0 ? static_cast<int>(std::ceil(std::log10(highestDb) - slack)) : 0);
  scale.low = std::pow(10.0, first);
  scale.high = std::pow(10.0, last);
  for (int decade = first; decade <= last; ++decade) {
    scale.ticks.push_back(std::pow(10.0, decade));
    if (last - first > 3 || decade == last) continue;
    for (double factor : {2.0, 5.0}) scale.ticks.push_back(factor * std::pow(10.0, decade));
  }
  std::sort(scale.ticks.begin(), scale.ticks.end());
  return scale;
}

namespace {

void drawPlot(cairo_t* cr, const PlotPicture& picture) {
  double lowest = 0, highest = 0;
  bool first = true;
  for (const PlotLine& line : picture.lines) {
    for (const auto& point : line.points) {
      lowest = first ? point.second : std::min(lowest, point.second);
      highest = std::max(highest, point.second);
      first = false;
    }
  }
  const Axes axes(picture, lossScale(lowest, highest, picture.logarithmicLoss));

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  axes.draw(cr, picture.lossName);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_font_size(cr, 15);
  Axes::label(cr, picture.title, left, 30, 0);

  cairo_set_font_size(cr, 12);
  for (std::size_t i = 0; i < picture.lines.size(); ++i) {
    const LineStyle style = lineStyle(i % lineStyleCount);
    useStyle(cr, style);
    const auto& points = picture.lines[i].points;
    for (std::size_t p = 0; p < points.size(); ++p) {
      const auto [mhz, db] = points[p];
      (p == 0 ? cairo_move_to : cairo_line_to)(cr, axes.x(mhz), axes.y(db));
    }
    cairo_stroke(cr);
    // The legend entry: a sample of the line itself, then the cable's name.
    const double legendY = top + 10 + static_cast<double>(i) * legendSpacing;
    useStyle(cr, style);
    cairo_move_to(cr, width - right + 12, legendY - 4);
    cairo_line_to(cr, width - right + 12 + legendSample, legendY - 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Axes::label(cr, picture.lines[i].name, width - right + 18 + legendSample, legendY, 0);
  }
}

}  // namespace
}  // namespace quillons

using quillons::PlotFormat;
using quillons::PlotPicture;

extern "C" int quillonsPlotInterface() {
  return quillons::plotInterface;
}

extern "C" bool quillonsDrawPlot(const PlotPicture& picture, std::ostream& out) {
  using namespace quillons;
  cairo_surface_t* surface = nullptr;
  switch (picture.format) {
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
  drawPlot(cr, picture);
  cairo_destroy(cr);
  bool written =
      picture.format != PlotFormat::Png ||
      cairo_surface_write_to_png_stream(surface, writeToStream, &out) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(surface);
  written = written && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
