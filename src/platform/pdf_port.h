#pragma once

#include <string>
#include <vector>

#include "platform/system_ports.h"

namespace quillons {

// pdf:PATH renders each report (each page, ended by its form feed) into a PDF file of its own: 80
// columns of a monospaced font on A4 or Letter paper as the locale's paper size says. The first
// report goes to PATH, each later one to the first of PATH-2, PATH-3 ... (the number before the
// extension) that does not exist yet, so no report is ever overwritten, by this run or a later
// one. A file is written whole beside its name and takes the name only when it is complete, so a
// fault never leaves a broken file, and a report costs the same however many came before it.
class PdfPort : public BufferedPort {
 public:
  explicit PdfPort(std::string path) : path_(std::move(path)) {}

  void flush() override;
  // Ready when the folder of PATH can take new files.
  int status() override;

  struct PaperSize {
    double widthPoints;
    double heightPoints;
  };
  static PaperSize localePaper();

  // The file of the report with this number (1 = PATH itself).
  std::string reportPath(int number) const;

 private:
  void writePage();
  // Gives the complete file at temporary its report name; throws DeviceError.
  void publish(const std::string& temporary);

  std::string path_;
  std::vector<std::string> page_{""};
  std::size_t pageBytes_ = 0;
  int nextNumber_ = 1;
  int temporaries_ = 0;
};

}  // namespace quillons
