/*
 * Prints whole reports through PdfPort and FilePort into a real folder and compares what lands
 * there with the same report captured in memory. printTo drives a port through Printer and
 * writeReport; reportBytes takes the same path into a RecordingPort to get the expected bytes. The
 * PDFs are read back with pdfinfo and pdftotext, so both must be on the PATH. Faults come from the
 * system itself: a file-size limit in a forked child, and /dev/full.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "catalogue/load_catalogue.h"
#include "platform/pdf_port.h"
#include "platform/system_ports.h"
#include "report/report_writer.h"
#include "testing/recording_port.h"
#include "testing/test_job.h"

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
    // Blank lines are dropped, so a comparison covers words and their order by line but not the
    // vertical spacing.
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

// Gathers the standard output of a shell command. The exit status is dropped and a pipe that
// cannot be opened gives an empty string, so a caller that needs to know of success must have the
// command print it.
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

  // The process id keeps test runs that go on at the same time out of each other's folder, which
  // the destructor removes whole.
  fs::path folder = fs::temp_directory_path() / ("quillons-report-" + std::to_string(::getpid()));
  FixedTexts texts = makeFixedTexts();
  const Catalogue& catalogue = builtInCatalogue();
  JobSpec job;
};

// The page count pdfinfo reads from a complete, valid PDF; -1 when it cannot read one.
int pdfPages(const std::string& file) {
  // The shell echoes the marker only when pdfinfo succeeds, so the ending stands for its exit
  // status.
  const std::string info = commandOutput("pdfinfo '" + file + "' 2>/dev/null && echo valid");
  if (!info.ends_with("valid\n")) return -1;
  const auto at = info.find("\nPages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 7));
}

// Sorted, as directory_iterator gives the entries in no particular order.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ReportPortFixture, EachReportIsAPdfOfItsOwnThatReadsBackAsTheReportText) {
  const std::string pdf = (folder / "report.pdf").string();
  PdfPort port(pdf);
  printTo(port, CalcMode::InsertionLossMode);
  EXPECT_EQ(pdfPages(pdf), 1);  // complete as soon as the report has ended
  printTo(port, CalcMode::AttenuationMode);

  // '-' sorts before '.', so report-2.pdf comes first. The full list also shows that no temporary
  // file stays behind.
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"report-2.pdf", "report.pdf"}));
  const std::string second = (folder / "report-2.pdf").string();
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_EQ(pdfPages(second), 1);  // a page is never drawn again for a later report
  EXPECT_EQ(wordLines(commandOutput("pdftotext -layout '" + pdf + "' -")),
            wordLines(reportBytes(CalcMode::InsertionLossMode)));
  EXPECT_EQ(wordLines(commandOutput("pdftotext -layout '" + second + "' -")),
            wordLines(reportBytes(CalcMode::AttenuationMode)));
}

TEST_F(ReportPortFixture, ALaterRunKeepsTheReportsOfTheEarlierOne) {
  const std::string pdf = (folder / "report.pdf").string();
  {
    PdfPort firstRun(pdf);
    printTo(firstRun, CalcMode::InsertionLossMode);
    printTo(firstRun, CalcMode::InsertionLossMode);
  }
  // The bytes of both files in one string, taken before the second run and compared again after
  // it.
  const std::string first =
      commandOutput("cat '" + pdf + "' '" + (folder / "report-2.pdf").string() + "'");
  // A new port counts from 1 again, so it has to find report.pdf and report-2.pdf taken before it
  // settles on report-3.pdf.
  PdfPort secondRun(pdf);
  printTo(secondRun, CalcMode::AttenuationMode);
  EXPECT_EQ(filesIn(folder),
            (std::vector<std::string>{"report-2.pdf", "report-3.pdf", "report.pdf"}));
  EXPECT_EQ(commandOutput("cat '" + pdf + "' '" + (folder / "report-2.pdf").string() + "'"), first);
  EXPECT_EQ(pdfPages((folder / "report-3.pdf").string()), 1);
}

TEST_F(ReportPortFixture, AFullDiskAtTheThirdReportKeepsTheFirstTwo) {
  const std::string pdf = (folder / "report.pdf").string();
  // The size limit holds for a whole process, so a child takes it on and the parent can still
  // write files and check the folder.
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);  // as at start-up: the port keeps the write from the signal
    PdfPort port(pdf);
    printTo(port, CalcMode::InsertionLossMode);
    printTo(port, CalcMode::AttenuationMode);
    const rlimit full{1000, 1000};  // no file can grow past 1000 bytes from here on
    ::setrlimit(RLIMIT_FSIZE, &full);
    // _exit hands the error number to the parent as the exit status, of which only the low eight
    // bits pass. It also skips destructors, so the child does not remove the folder that the
    // parent is about to inspect. A status of 0 means that the third report met no fault.
    try {
      printTo(port, CalcMode::InsertionLossMode);
    } catch (const DeviceError& error) {
      ::_exit(error.number());
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A write past the limit raises SIGXFSZ, whose default action would kill the child; a normal
  // exit shows that the write failed with an error instead.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), errors::outOfPaper);
  // The failed report leaves neither a report-3.pdf nor a part-written temporary.
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"report-2.pdf", "report.pdf"}));
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_EQ(pdfPages((folder / "report-2.pdf").string()), 1);
}

TEST_F(ReportPortFixture, AFullDiskStopsTheReportWithOutOfPaper) {
  // Each write to /dev/full fails with ENOSPC, which writeFaultNumber turns into outOfPaper.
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
  // Compared raw, unlike the PDFs, so blanks, carriage returns and form feeds count too.
  EXPECT_EQ(text.str(), reportBytes(CalcMode::InsertionLossMode));
}

}  // namespace
}  // namespace quillons
