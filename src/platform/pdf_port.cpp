#include "platform/pdf_port.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "base/errors.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

constexpr double margin = 36;  // half an inch
constexpr double pointsPerMillimetre = 72 / 25.4;
constexpr int columns = 80;

[[noreturn]] void fail(int number) {
  throw DeviceError(number, firstPrinterName);
}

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

std::string renderDocument(const std::vector<std::string>& lines) {
  const PdfPort::PaperSize paper = PdfPort::localePaper();
  std::string document;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      appendBytes, &document, paper.widthPoints, paper.heightPoints);
  cairo_t* cr = cairo_create(surface);
  renderPage(cr, lines, paper);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool rendered = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!rendered) fail(errors::deviceIoError);
  return document;
}

fs::path folderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

int createFaultNumber(int error) {
  return error == ENOSPC || error == EDQUOT ? errors::outOfPaper : errors::deviceUnavailable;
}

}  // namespace

PdfPort::PaperSize PdfPort::localePaper() {
  // glibc hands the paper size of LC_PAPER in millimetres through a pointer-sized value.
  const auto heightMm =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  if (heightMm == 279) return {215.9 * pointsPerMillimetre, 279.4 * pointsPerMillimetre};  // Letter
  return {210 * pointsPerMillimetre, 297 * pointsPerMillimetre};                           // A4
}

std::string PdfPort::reportPath(int number) const {
  if (number == 1) return path_;
  const fs::path path(path_);
  fs::path numbered = path;
  numbered.replace_filename(
      fmt::format("{}-{}{}", path.stem().string(), number, path.extension().string()));
  return numbered.string();
}

int PdfPort::status() {
  const fs::path folder = folderOf(path_);
  std::error_code error;
  if (!fs::is_directory(folder, error) || ::access(folder.c_str(), W_OK | X_OK) != 0) return 0x08;
  return readyStatus;
}

void PdfPort::flush() {
  for (char c : takeBuffer()) {
    ++pageBytes_;
    if (c == '\r') continue;
    if (c == '\n') {
      page_.emplace_back();
    } else if (c == '\f') {
      if (page_.back().empty()) page_.pop_back();
      writePage();
    } else {
      page_.back() += c;
    }
  }
}

void PdfPort::writePage() {
  std::vector<std::string> lines;
  lines.swap(page_);
  page_ = {""};
  const std::size_t bytes = pageBytes_;
  pageBytes_ = 0;  // a page that fails is gone, as paper that jammed

  const std::string document = renderDocument(lines);
  const std::string temporary =
      (folderOf(path_) / fmt::format(".{}.{}-{}.tmp", fs::path(path_).filename().string(),
                                     ::getpid(), ++temporaries_))
          .string();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) fail(createFaultNumber(errno));
  try {
    std::size_t written = 0;
    writeAll(fd, document, written);
    // On the disk before it has its name, so a crash cannot leave an empty report behind.
    if (::fsync(fd) < 0 && errno != EINVAL) fail(writeFaultNumber(errno));
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(fd) < 0 && errno != EINTR) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(writeFaultNumber(error));
  }
  publish(temporary);
  took(bytes);
}

void PdfPort::publish(const std::string& temporary) {
  for (int number = nextNumber_;; ++number) {
    const std::string target = reportPath(number);
    // Takes the name only if nothing has it yet; link() where the file system cannot.
    int renamed =
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (renamed < 0 && (errno == EINVAL || errno == ENOSYS)) {
      renamed = ::link(temporary.c_str(), target.c_str());
      if (renamed == 0) ::unlink(temporary.c_str());
    }
    if (renamed == 0) {
      nextNumber_ = number + 1;
      return;
    }
    if (errno != EEXIST) {
      const int error = errno;
      ::unlink(temporary.c_str());
      fail(createFaultNumber(error));
    }
  }
}

}  // namespace quillons
