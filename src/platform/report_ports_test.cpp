#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "testing/recording_port.h"
#include "base/errors.h"
#include "platform/pdf_port.h"
#include "platform/system_ports.h"
#include "report/report_writer.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

// The words of each non-empty line, so that text read back from a PDF compares with the printed
// bytes whatever blanks the reader puts between columns.
std::vector<std::string> wordLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line, '\n');) {
    for (char& c : line) {
      if (c == '\r' || c == '\f') c = ' ';
    }
    std::istringstream words(line);
    std::string joined, word;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

std::string commandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

struct ReportPortFixture : testing::Test {
  ReportPortFixture() {
    job = makeJob(catalogue, 2400, 50);
    fs::create_directories(folder);
  }
  ~ReportPortFixture() override { fs::remove_all(folder); }

  std::string printTo(PrinterPort& port, CalcMode mode) {
    Printer printer(port);
    writeReport(printer, {catalogue, texts, mode, job}, "12-20-2026");
    return "";
  }
  std::string reportBytes(CalcMode mode) {
    RecordingPort recording;
    printTo(recording, mode);
    return recording.bytes();
  }

  fs::path folder = fs::temp_directory_path() / ("quillons-report-" + std::to_string(::getpid()));
  FixedTexts texts = makeFixedTexts();
  const Catalogue& catalogue = builtInCatalogue();
  JobSpec job;
};

TEST_F(ReportPortFixture, PdfReadsBackAsTheReportText) {
  const std::string pdf = (folder / "report.pdf").string();
  PdfPort port(pdf);
  printTo(port, CalcMode::InsertionLossMode);
  printTo(port, CalcMode::AttenuationMode);  // one page for each report

  const std::string pages = commandOutput("pdftotext -layout '" + pdf + "' -");
  ASSERT_FALSE(pages.empty()) << "pdftotext found nothing in " << pdf;
  const std::vector<std::string> read = wordLines(pages);
  std::vector<std::string> printed = wordLines(reportBytes(CalcMode::InsertionLossMode));
  for (const std::string& line : wordLines(reportBytes(CalcMode::AttenuationMode)))
    printed.push_back(line);
  EXPECT_EQ(read, printed);
  EXPECT_EQ(commandOutput("pdfinfo '" + pdf + "' | grep '^Pages:' | tr -s ' '"), "Pages: 2\n");
}

TEST_F(ReportPortFixture, AFullDiskStopsTheReportWithOutOfPaper) {
  FilePort port("/dev/full", FilePort::Kind::File);
  try {
    printTo(port, CalcMode::AttenuationMode);
    FAIL() << "the report went through";
  } catch (const DeviceError& error) {
    EXPECT_EQ(error.number(), errors::outOfPaper);
  }
}

TEST_F(ReportPortFixture, AFileGetsTheReportByteForByte) {
  const std::string file = (folder / "LPT1.TXT").string();
  FilePort port(file, FilePort::Kind::File);
  printTo(port, CalcMode::InsertionLossMode);
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_EQ(text.str(), reportBytes(CalcMode::InsertionLossMode));
}

}  // namespace
}  // namespace quillons
