#include "platform/pdf_port.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "base/errors.h"

namespace quillons {
namespace {

constexpr double margin = 36;  // half an inch
constexpr double pointsPerMillimetre = 72 / 25.4;
constexpr int columns = 80;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void renderPage(cairo_t* cr, const std::vector<std::string>& lines, PdfPort::PaperSize paper) {
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t digit;
  cairo_text_extents(cr, "0", &digit);
  const double width = paper.widthPoints - 2 * margin;
  const double height = paper.heightPoints - 2 * margin;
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

PdfPort::PaperSize PdfPort::localePaper() {
  // glibc hands the paper size of LC_PAPER in millimetres through a pointer-sized value.
  const auto heightMm =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  if (heightMm == 279) return {215.9 * pointsPerMillimetre, 279.4 * pointsPerMillimetre};  // Letter
  return {210 * pointsPerMillimetre, 297 * pointsPerMillimetre};                           // A4
}

int PdfPort::status() {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return 0x08;
  ::close(fd);
  return readyStatus;
}

void PdfPort::flush() {
  bool pageEnded = false;
  for (char c : takeBuffer()) {
    if (c == '\r') continue;
    if (c == '\n') {
      page_.emplace_back();
    } else if (c == '\f') {
      if (page_.back().empty()) page_.pop_back();
      pages_.push_back(std::move(page_));
      page_ = {""};
      pageEnded = true;
    } else {
      page_.back() += c;
    }
  }
  if (pageEnded) writeDocument();
}

void PdfPort::writeDocument() {
  const PaperSize paper = localePaper();
  std::string document;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      appendBytes, &document, paper.widthPoints, paper.heightPoints);
  cairo_t* cr = cairo_create(surface);
  for (const auto& page : pages_) renderPage(cr, page, paper);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool rendered = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!rendered) throw DeviceError(errors::deviceIoError, firstPrinterName);

  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw DeviceError(errors::deviceUnavailable, firstPrinterName);
  try {
    writeAll(fd, document);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

}  // namespace quillons
