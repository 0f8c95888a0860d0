/*
 * Draws one page of text with cairo and appends the PDF bytes to the caller's string. The two
 * extern "C" functions keep unmangled names so that they can be looked up in the loaded module.
 * Cairo hands its output to appendBytes() piece by piece, through the closure pointer.
 */
#include "platform/pdf_drawing.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

namespace quillons {
namespace {

constexpr double margin = 36;  // half an inch
constexpr int columns = 80;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void renderPage(cairo_t* cr, const std::vector<std::string>& lines, double widthPoints,
                double heightPoints) {
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t digit;
  // The advance at size 10 gives the scale: on paper 595 points wide, 523 remain between the
  // margins, and an advance of 6 would allow 10 * 523 / 480, about 10.9.
  cairo_text_extents(cr, "0", &digit);
  const double width = widthPoints - 2 * margin;
  const double height = heightPoints - 2 * margin;
  // At least one, so that an empty page does not divide by zero.
  const double lineCount = static_cast<double>(std::max<std::size_t>(lines.size(), 1));
  // As large as 80 columns across allow, smaller when the page has more lines than fit.
  const double size =
      std::min(10 * width / (columns * digit.x_advance), height / (lineCount * 1.15));
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0, 0, 0);
  double y = margin + size;
  for (const std::string& line : lines) {
    cairo_move_to(cr, margin, y);
    cairo_show_text(cr, line.c_str());
    y += size * 1.15;
  }
  cairo_show_page(cr);
}

}  // namespace
}  // namespace quillons

extern "C" int quillonsPdfInterface() {
  return quillons::pdfInterface;
}

extern "C" bool quillonsRenderPdfPage(const std::vector<std::string>& lines, double widthPoints,
                                      double heightPoints, std::string& document) {
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(quillons::appendBytes, &document,
                                                                 widthPoints, heightPoints);
  cairo_t* cr = cairo_create(surface);
  quillons::renderPage(cr, lines, widthPoints, heightPoints);
  cairo_destroy(cr);
  // Finishing writes out the rest of the document, so the status is complete only afterwards.
  cairo_surface_finish(surface);
  const bool rendered = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return rendered;
}
