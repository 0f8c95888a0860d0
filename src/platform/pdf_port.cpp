/*
 * Collects the bytes sent to the printer into lines and turns each page into a PDF file of its
 * own. flush() splits the buffer and calls writePage() at a form feed; that renders the page
 * through the PDF module, writes a temporary file and has publish() give it the first free report
 * name. Failures leave as DeviceError.
 */
#include "platform/pdf_port.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/errors.h"
#include "platform/pdf_module.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

constexpr double pointsPerMillimetre = 72 / 25.4;

[[noreturn]] void fail(int number) {
  throw DeviceError(number, firstPrinterName);
}

// A port without its module cannot print: it is unavailable, as a printer that is not there.
std::string renderDocument(const std::vector<std::string>& lines) {
  const std::optional<RenderPdfPage> render = pdfRenderer();
  if (!render) fail(errors::deviceUnavailable);
  const PdfPort::PaperSize paper = PdfPort::localePaper();
  std::string document;
  if (!(*render)(lines, paper.widthPoints, paper.heightPoints, document))
    fail(errors::deviceIoError);
  return document;
}

fs::path folderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// A full disk or an exhausted quota is reported as a printer out of paper.
int createFaultNumber(int error) {
  return error == ENOSPC || error == EDQUOT ? errors::outOfPaper : errors::deviceUnavailable;
}

}  // namespace

PdfPort::PaperSize PdfPort::localePaper() {
  // glibc hands the paper size of LC_PAPER in millimetres through a pointer-sized value.
  const auto heightMm =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  // 279 is the whole-millimetre height of Letter, which comes to 612 by 792 points; every other
  // height gives A4.
  if (heightMm == 279) return {215.9 * pointsPerMillimetre, 279.4 * pointsPerMillimetre};  // Letter
  return {210 * pointsPerMillimetre, 297 * pointsPerMillimetre};                           // A4
}

// For out/report.pdf, number 2 gives out/report-2.pdf.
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
  // Creating a file in a folder takes both write and search permission on it.
  if (!fs::is_directory(folder, error) || ::access(folder.c_str(), W_OK | X_OK) != 0) return 0x08;
  if (!pdfRenderer()) return 0x08;
  return readyStatus;
}

void PdfPort::flush() {
  for (char c : takeBuffer()) {
    ++pageBytes_;
    if (c == '\r') continue;
    if (c == '\n') {
      page_.emplace_back();
    } else if (c == '\f') {
      // In "A\n\f" the line feed has already opened an empty second line; dropping it leaves a
      // page of one line.
      if (page_.back().empty()) page_.pop_back();
      writePage();
    } else {
      page_.back() += c;
    }
  }
}

void PdfPort::writePage() {
  // The page is taken and the state reset before anything can throw, so the next page starts
  // clean, with the one empty line that flush() needs for page_.back().
  std::vector<std::string> lines;
  lines.swap(page_);
  page_ = {""};
  const std::size_t bytes = pageBytes_;
  pageBytes_ = 0;  // a page that fails is gone, as paper that jammed

  const std::string document = renderDocument(lines);
  // In the same folder as the report, because neither a rename nor a link can cross file systems.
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
  // On Linux the descriptor is gone even when close() reports EINTR, so that counts as closed.
  if (::close(fd) < 0 && errno != EINTR) {
    // Saved first, as unlink() may overwrite errno.
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(writeFaultNumber(error));
  }
  publish(temporary);
  took(bytes);
}

void PdfPort::publish(const std::string& temporary) {
  // If report.pdf exists, EEXIST leads on to report-2.pdf; after that succeeds, the next search
  // starts at 3.
  for (int number = nextNumber_;; ++number) {
    const std::string target = reportPath(number);
    // Takes the name only if nothing has it yet; link() where the file system cannot.
    int renamed =
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (renamed < 0 && (errno == EINVAL || errno == ENOSYS)) {
      // link() also fails with EEXIST on a taken name, so neither way overwrites a report.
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
