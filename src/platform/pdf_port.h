#pragma once

#include <string>
#include <vector>

#include "platform/system_ports.h"

namespace quillons {

// pdf:PATH renders every report of the run into one PDF file: a page for each form feed, 80
// columns of a monospaced font on A4 or Letter paper as the locale's paper size says. The file is
// written again after each page, so it is complete whenever a report has ended.
class PdfPort : public BufferedPort {
 public:
  explicit PdfPort(std::string path) : path_(std::move(path)) {}

  void flush() override;
  int status() override;

  struct PaperSize {
    double widthPoints;
    double heightPoints;
  };
  static PaperSize localePaper();

 private:
  void writeDocument();

  std::string path_;
  std::vector<std::vector<std::string>> pages_;
  std::vector<std::string> page_{""};
};

}  // namespace quillons
