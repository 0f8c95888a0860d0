// The plot module: renders the chart the core laid out with cairo, the one part of the tool that
// needs it. Built as a module of its own and loaded by `quillons plot` for PNG and PDF alone.
#include "cli/plot_drawing.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

namespace quillons {
namespace {

// Cairo calls this with encoded bytes, and closure is the stream that quillonsDrawPlot passed on.
// Returning the write error makes cairo record it, which is how a failed stream reaches that
// function's result.
cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<std::ostream*>(closure);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
  return out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void useColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void stroke(cairo_t* cr, Colour colour, double width, std::span<const double> dashes = {}) {
  useColour(cr, colour);
  cairo_set_line_width(cr, width);
  // Set on each call, since cairo keeps the dashes from one stroke to the next; a count of 0, from
  // an empty span, makes the line solid again.
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  // Draws the whole path gathered so far and clears it, so the next shape starts with an empty
  // path.
  cairo_stroke(cr);
}

// A band's fill, as the SVG gives it: its colour over what is under it.
void fill(cairo_t* cr, Colour colour) {
  cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                        bandOpacity);
  cairo_fill(cr);
}

// Adds to the path without drawing, so that many segments can share one stroke.
void segment(cairo_t* cr, double x1, double y1, double x2, double y2) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
}

void text(cairo_t* cr, const ChartText& part, Colour colour) {
  // The saved state brings back the position, rotation, font and colour after the text, so the
  // parts drawn next are not moved or turned.
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         part.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, part.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, part.text.c_str(), &extents);
  // Cairo starts text at the current point and has no anchors, so the start is moved back by part
  // of the advance: for an advance of 40, by 20 for Middle, by 40 for End and by 0 otherwise.
  const double shift = part.anchor == TextAnchor::Middle ? extents.x_advance / 2
                       : part.anchor == TextAnchor::End  ? extents.x_advance
                                                         : 0;
  // The origin moves to the anchor before the rotation, and the shift comes after it. The shift
  // thus runs along the direction of the text, and upright text, which reads from bottom to top,
  // is anchored along its own length.
  cairo_translate(cr, part.x, part.y);
  if (part.upright) cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, -shift, 0);
  useColour(cr, colour);
  cairo_show_text(cr, part.text.c_str());
  cairo_restore(cr);
}

// In the SVG writer's order, so that both show the same picture.
void drawChart(cairo_t* cr, const ChartModel& chart, const ChartPalette& palette) {
  const ChartRect& area = chart.plotArea;
  const double areaBottom = area.y + area.height;
  useColour(cr, palette.background);
  cairo_paint(cr);
  // The grid lines of both axes go into one path and are drawn by the single stroke after the two
  // loops.
  for (const ChartTick& tick : chart.frequencyTicks)
    segment(cr, tick.at, area.y, tick.at, areaBottom);
  for (const ChartTick& tick : chart.lossTicks)
    segment(cr, area.x, tick.at, area.x + area.width, tick.at);
  stroke(cr, palette.grid, 0.5);
  for (const auto* ticks : {&chart.frequencyTicks, &chart.lossTicks}) {
    for (const ChartTick& tick : *ticks) {
      // A tick may have no label; its grid line is drawn all the same.
      if (tick.label) text(cr, *tick.label, palette.muted);
    }
  }
  // Comes after the grid, so the frame covers the ends of the grid lines.
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  stroke(cr, palette.axis, 1);
  text(cr, chart.frequencyTitle, palette.text);
  text(cr, chart.lossTitle, palette.text);
  if (chart.titleText) text(cr, *chart.titleText, palette.text);
  if (chart.marker) {
    segment(cr, chart.marker->x, area.y, chart.marker->x, areaBottom);
    const double dashes[] = {5, 4};
    stroke(cr, palette.marker, 1.5, dashes);
    text(cr, chart.marker->label, palette.marker);
  }
  for (const DrawnBand& band : chart.bands) {
    for (std::size_t i = 0; i < band.upper.size(); ++i)
      (i == 0 ? cairo_move_to : cairo_line_to)(cr, band.upper[i].x, band.upper[i].y);
    // The lower edge is followed backwards to make one outline: upper points u0, u1, u2 and lower
    // points l0, l1, l2 give u0 u1 u2 l2 l1 l0. In stored order the sides would cross.
    for (auto point = band.lower.rbegin(); point != band.lower.rend(); ++point)
      cairo_line_to(cr, point->x, point->y);
    cairo_close_path(cr);
    fill(cr, palette.lines[band.style.colour]);
  }
  // Stays in force for what follows; the grid, frame and marker above are drawn with the join
  // cairo starts with.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Follows the bands, so that no fill lies over a line.
  for (const DrawnLine& line : chart.lines) {
    for (std::size_t i = 0; i < line.points.size(); ++i)
      (i == 0 ? cairo_move_to : cairo_line_to)(cr, line.points[i].x, line.points[i].y);
    stroke(cr, palette.lines[line.style.colour], chart.lineWidth, line.style.dashes);
  }
  for (const LegendEntry& entry : chart.legend) {
    if (entry.band) {
      // The sample points mark the middle height of the entry, so the box starts half its height
      // above them. A line's sample runs through the same points.
      cairo_rectangle(cr, entry.sampleFrom.x, entry.sampleFrom.y - bandSampleHeight / 2,
                      entry.sampleTo.x - entry.sampleFrom.x, bandSampleHeight);
      fill(cr, palette.lines[entry.style.colour]);
    } else {
      segment(cr, entry.sampleFrom.x, entry.sampleFrom.y, entry.sampleTo.x, entry.sampleTo.y);
      stroke(cr, palette.lines[entry.style.colour], chart.lineWidth, entry.style.dashes);
    }
    text(cr, entry.name, palette.text);
  }
  if (chart.emptyNote) text(cr, *chart.emptyNote, palette.muted);
}

}  // namespace
}  // namespace quillons

using quillons::PlotFormat;
using quillons::PlotPicture;

// The C linkage keeps the name as it is written, so that dlsym finds it. The number is the one
// this module was built with, which the loader compares with the program's own.
extern "C" int quillonsPlotInterface() {
  return quillons::plotInterface;
}

// Creates a surface for the format, draws on it and reports whether the output was written. Cairo
// returns an object with an error status, not a null pointer, when a creation fails, and later
// calls on it do nothing; the checks at the end therefore cover the creation of the surface too.
extern "C" bool quillonsDrawPlot(const PlotPicture& picture, std::ostream& out) {
  using namespace quillons;
  const ChartModel& chart = picture.chart;
  cairo_surface_t* surface = nullptr;
  switch (picture.format) {
    case PlotFormat::Pdf:
      surface = cairo_pdf_surface_create_for_stream(writeToStream, &out, chart.width, chart.height);
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, chart.title.c_str());
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "quillons");
      break;
    case PlotFormat::Png:
      // An image has whole pixels, so a fraction is rounded up to keep the edge of the chart: a
      // width of 960.5 gives 961. The PDF takes the size as it is.
      surface =
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(chart.width)),
                                     static_cast<int>(std::ceil(chart.height)));
      break;
    case PlotFormat::Svg:
      // Leaves before a surface exists, so there is nothing to release.
      return false;
  }
  cairo_t* cr = cairo_create(surface);
  drawChart(cr, chart, picture.palette);
  cairo_destroy(cr);
  // A PNG is encoded here, after the drawing is complete. A PDF goes to the stream through its
  // surface and starts out as written.
  bool written =
      picture.format != PlotFormat::Png ||
      cairo_surface_write_to_png_stream(surface, writeToStream, &out) == CAIRO_STATUS_SUCCESS;
  // Finishing sends what remains of a PDF, so the status has to be read after it, and before the
  // surface is destroyed.
  cairo_surface_finish(surface);
  written = written && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
