// The tool's output as a whole: failed writes, whole files, and sweeps in every format.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/output_stream.h"
#include "requests/table_output.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs the tool in-process against outputs that fail, refuse or go away, and against files in a
// temporary folder, then checks the status, the message and what is left behind. Status 1 stands
// for output that could not be written and 2 for a request that was refused. The sweep formats are
// checked against one another: fields and csvRows turn the CSV into JSON values, and the streamed
// JSON and NDJSON must hold the same rows. The CSV tests at the end pin the units that each line
// starts with.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) result.push_back(field);
  // getline gives no field after a final comma: "a,b," would yield two. The empty third is added
  // here, so that the count matches the header's when the last column is empty.
  if (!line.empty() && line.back() == ',') result.emplace_back();
  return result;
}

// Binary, so that a PNG compares byte for byte; a file that cannot be opened gives an empty
// string.
std::string contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// Takes nothing, and counts how often it was asked to.
class RefusingBuffer : public std::streambuf {
 public:
  // Counts both ways a stream can hand over text, one character or a block, since either may come
  // first.
  int attempts = 0;

 protected:
  // The buffer has no room of its own, so each single character comes here. Returning eof makes
  // the stream set its error state.
  int_type overflow(int_type) override {
    ++attempts;
    return traits_type::eof();
  }
  // Taking fewer characters than offered is how a buffer reports a failed block write.
  std::streamsize xsputn(const char*, std::streamsize) override {
    ++attempts;
    return 0;
  }
};

// Five frequencies for 13 cables make 65 rows. The length has a fraction and a unit other than
// feet, so that both must come through each format.
const std::vector<std::string> smallSweep = {"sweep", "--from",       "100",  "--to",
                                             "20000", "--points",     "5",    "--length",
                                             "4.5m",  "--connectors", "N,SMA"};

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
struct WriteCase {
  std::string name;
  std::vector<std::string> arguments;
};

class FullDisk : public testing::TestWithParam<WriteCase> {};

// Every command that writes to standard output, into a full disk.
TEST_P(FullDisk, IsOneLineOnStderrAndStatus1) {
  // Linux's /dev/full opens like any file but fails each write with ENOSPC, whose text is the end
  // of the message expected below.
  const int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  DescriptorBuffer buffer(fd);
  std::ostream out(&buffer);
  std::ostringstream err;
  EXPECT_EQ(runTool(GetParam().arguments, out, err), 1);
  EXPECT_EQ(err.str(), "quillons: cannot write standard output: No space left on device\n");
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Quillons, FullDisk,
    testing::Values(
        WriteCase{"Cables", {"cables"}},
        WriteCase{"InsertionLoss",
                  {"insertion-loss", "--frequency", "2400", "--length", "50", "--connectors", "N,N",
                   "--format", "json"}},
        WriteCase{"Budget", {"budget", "--frequency", "2400", "--max-loss", "3"}},
        WriteCase{"Link", {"link", "--frequency", "2400", "--segment", "1:50:N,N"}},
        WriteCase{"SweepCsv",
                  {"sweep", "--from", "1", "--to", "20000", "--points", "3", "--length", "10"}},
        WriteCase{"SweepJson",
                  {"sweep", "--from", "1", "--to", "20000", "--points", "3", "--length", "10",
                   "--format", "json"}},
        WriteCase{"SweepNdjson",
                  {"sweep", "--from", "1", "--to", "20000", "--points", "3", "--length", "10",
                   "--format", "ndjson"}},
        WriteCase{"PlotToStandardOutput",
                  {"plot", "--from", "1", "--to", "20000", "--length", "10", "--output", "-"}},
        WriteCase{"Help", {"--help"}}, WriteCase{"Version", {"--version"}}),
    [](const testing::TestParamInfo<WriteCase>& testCase) { return testCase.param.name; });

// With a million points, a sweep that went on after the failure would try to write again, and the
// count would pass 1. The message gives no reason, unlike the full disk's: this buffer refuses
// without a system error.
TEST(QuillonsOutput, ASweepStopsAtTheFirstWriteThatFails) {
  for (const std::string format : {"csv", "json", "ndjson"}) {
    RefusingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(runTool({"sweep", "--from", "1", "--to", "20000", "--points", "1000000", "--length",
                       "10", "--format", format},
                      out, err),
              1);
    EXPECT_EQ(buffer.attempts, 1) << format;
    EXPECT_EQ(err.str(), "quillons: cannot write standard output\n") << format;
  }
}

// The read end is closed before the sweep starts, so writing to the pipe fails with EPIPE. That
// counts as the end of the output, not as an error: status 0 and no message. A sweep of 100
// million points that did not stop there would run for a very long time.
TEST(QuillonsOutput, AReaderThatQuitsEndsTheSweepQuietly) {
  // Without this the first write would end the whole test program by the signal. The old action is
  // put back at the end for the tests that follow.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // as main has it
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  DescriptorBuffer buffer(ends[1]);
  std::ostream out(&buffer);
  std::ostringstream err;
  EXPECT_EQ(
      runTool({"sweep", "--from", "1", "--to", "20000", "--points", "100000000", "--length", "10"},
              out, err),
      0);
  EXPECT_EQ(err.str(), "");
  ::close(ends[1]);
  std::signal(SIGPIPE, previous);
}

class QuillonsPlotFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quillons-plot-file-" + std::to_string(::getpid()));
    // Removes what an earlier process with the same id may have left, which would spoil the file
    // counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Counts every entry directly in the folder, subfolders too, so a temporary file left beside the
  // target shows up.
  std::size_t fileCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  fs::path folder_;
};

// The one entry left is the folder that stood in the target's place, so the failed plot has left
// no file beside it.
TEST_F(QuillonsPlotFile, AFolderIsAFailureAndNoWroteLine) {
  const std::string target = (folder_ / "loss.svg").string();
  fs::create_directory(target);
  const Outcome run =
      quillons({"plot", "--from", "1", "--to", "20000", "--length", "10", "--output", target});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quillons: cannot write " + target + ": Is a directory\n");
  EXPECT_EQ(fileCount(), 1u);
}

TEST_F(QuillonsPlotFile, ARefusedPlotLeavesTheOldFileAndNoTemporaryOne) {
  const fs::path target = folder_ / "loss.pdf";
  // The stream is a temporary and closes at the end of this statement, so the old text is in the
  // file before the tool runs.
  std::ofstream(target) << "the last plot";
  const Outcome run = quillons({"plot", "--from", "1", "--to", "20000", "--length", "10",
                                "--connectors", "N,TNC", "--output", target.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(contents(target), "the last plot");
  EXPECT_EQ(fileCount(), 1u);
}

// Makes the same plot twice, once to a file and once to standard output, and compares the bytes.
TEST_F(QuillonsPlotFile, StandardOutputGetsTheBytesTheFileWouldHold) {
  const fs::path target = folder_ / "loss.png";
  const std::vector<std::string> plot = {"plot",     "--from", "100",      "--to", "6000",
                                         "--length", "50",     "--cables", "1-3"};
  ASSERT_EQ(quillons(with(plot, {"--output", target.string()})).status, 0);
  const Outcome png = quillons(with(plot, {"--output", "-", "--format", "png"}));
  ASSERT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.err, "");
  EXPECT_TRUE(png.out == contents(target));  // and no "wrote" line among the bytes
  // The eight signature bytes that open every PNG.
  EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1a\n");

  // Standard output has no file name to tell the format from; without --format it gets SVG.
  const Outcome svg = quillons(with(plot, {"--output", "-"}));
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_TRUE(svg.out.starts_with("<?xml")) << svg.out.substr(0, 40);
  EXPECT_TRUE(svg.out.ends_with("</svg>\n"));
  EXPECT_TRUE(quillons(with(plot, {"--output", "-", "--format", "pdf"})).out.starts_with("%PDF-"));
  // --format names the format whatever the file is called.
  const fs::path unnamed = folder_ / "plot";
  EXPECT_EQ(quillons(with(plot, {"--output", unnamed.string(), "--format", "png"})).status, 0);
  EXPECT_TRUE(contents(unnamed) == contents(target));
  // A name without an extension does not tell the format, so without --format the plot is refused.
  EXPECT_EQ(quillons(with(plot, {"--output", unnamed.string()})).status, 2);
}

// The rows of a sweep's CSV as JSON values, with the names and numbers the CSV gives them.
std::vector<Json> csvRows(const std::string& csv) {
  const std::vector<std::string> text = lines(csv);
  // The header's names become the keys, in column order. Json here keeps insertion order, which
  // the comparison of whole documents relies on.
  const std::vector<std::string> names = fields(text.at(0));
  std::vector<Json> rows;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::vector<std::string> values = fields(text[i]);
    // Not an ASSERT, which needs a function that returns nothing. The loop below stops at the
    // shorter of the two lists, so a row of the wrong length is reported without reading past its
    // end.
    EXPECT_EQ(values.size(), names.size()) << text[i];
    Json row;
    for (std::size_t f = 0; f < names.size() && f < values.size(); ++f) {
      // An empty CSV field stands for a key the JSON row leaves out, not for a null.
      if (values[f].empty()) continue;
      if (names[f] == "name" || names[f] == "status" || names[f] == "lengthUnit") {
        row[names[f]] = values[f];
      } else if (names[f] == "cable") {
        // Kept an integer, so that it is written as 1 and not as 1.0.
        row[names[f]] = std::stoi(values[f]);
      } else if (names[f] == "frequencyMhz") {
        row[names[f]] = jsonNumber(std::stof(values[f]));  // the one JSON form of a frequency
      } else {
        row[names[f]] = std::stod(values[f]);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Compares text, not parsed values, so key order, indentation and the form of each number must
// match as well.
TEST(QuillonsSweepFormats, StreamedJsonIsTheDocumentOfTheCsvRows) {
  const Outcome csv = quillons(smallSweep);
  const Outcome json = quillons(with(smallSweep, {"--format", "json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  // The whole document, built at once by the serialiser: the bytes the streamed one must have.
  Json expected;
  expected["mode"] = "insertion-loss";
  expected["length"] = {{"value", 4.5}, {"unit", "m"}};
  expected["connectors"] = {"TYPE N", "SMA"};
  expected["lengthClass"] = 2;
  expected["rows"] = Json::array();
  // Takes each row by value, because it is changed: the document gives the length once at its top,
  // so the rows must not repeat it.
  for (Json row : csvRows(csv.out)) {
    EXPECT_EQ(row.at("length"), 4.5);
    EXPECT_EQ(row.at("lengthUnit"), "m");
    row.erase("length");
    row.erase("lengthUnit");
    expected["rows"].push_back(std::move(row));
  }
  EXPECT_EQ(expected["rows"].size(), 5u * 13);
  // Indented by two spaces, with one line end after the closing brace.
  EXPECT_EQ(json.out, expected.dump(2) + "\n");
}

TEST(QuillonsSweepFormats, EachNdjsonLineIsOneRowOfTheCsv) {
  // A range of cables, then a list with a gap.
  for (const std::string cables : {"1-13", "2,13"}) {
    const std::vector<std::string> sweep = with(smallSweep, {"--cables", cables});
    const std::vector<Json> expected = csvRows(quillons(sweep).out);
    const Outcome ndjson = quillons(with(sweep, {"--format", "ndjson"}));
    ASSERT_EQ(ndjson.status, 0) << ndjson.err;
    const std::vector<std::string> text = lines(ndjson.out);
    ASSERT_EQ(text.size(), expected.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Compared as values, since the CSV and the JSON need not write a number the same way;
      // compactness is checked apart, on the next line.
      EXPECT_EQ(Json::parse(text[i]), expected[i]) << text[i];
      EXPECT_EQ(text[i].find(' '), std::string::npos) << "not compact: " << text[i];
    }
  }
}

// The lowest frequency, 100 MHz, is within UHF's limit of 475 MHz, so a check made row by row
// would write some rows before refusing. Empty output shows that the top frequency is checked
// first, and that not even the start of a JSON document was written. When both connectors are too
// low, the message names the first.
TEST(QuillonsSweepFormats, AConnectorRefusedAtTheTopFrequencyStopsTheSweepBeforeItsFirstRow) {
  for (const std::string pair : {"N,TNC", "TNC,N", "UHF,TNC"}) {
    for (const std::string format : {"csv", "json", "ndjson"}) {
      const Outcome run = quillons({"sweep", "--from", "100", "--to", "13000", "--points", "3",
                                    "--length", "10", "--connectors", pair, "--format", format});
      EXPECT_EQ(run.status, 2) << pair;
      EXPECT_EQ(run.out, "") << pair;
      const std::string refused = pair == "UHF,TNC" ? "UHF" : "TNC";
      EXPECT_NE(run.err.find("TOO HIGH FOR " + refused + ":"), std::string::npos) << run.err;
    }
  }
}

TEST(QuillonsCsvUnits, EveryLineCarriesTheFrequencyInMhzAndTheLengthWithItsUnit) {
  const std::vector<std::string> table = lines(
      quillons({"attenuation", "--frequency", "2.4GHz", "--length", "4.5m", "--format", "csv"})
          .out);
  // The header and 25 cables. Row i must carry cable number i, so the order is checked along with
  // the units: 2.4 GHz becomes 2400, while the length keeps the unit it was given in.
  ASSERT_EQ(table.size(), 26u);
  EXPECT_TRUE(table[0].starts_with("frequencyMhz,length,lengthUnit,cable,"));
  for (std::size_t i = 1; i < table.size(); ++i)
    EXPECT_TRUE(table[i].starts_with("2400,4.5,m," + std::to_string(i) + ",")) << table[i];

  const std::vector<std::string> sweep =
      lines(quillons({"sweep", "--from", "0.5G", "--to", "1G", "--points", "2", "--length", "100ft",
                      "--cables", "3"})
                .out);
  // The header and one row for each of the two frequencies, 0.5 GHz as 500 and 1 GHz as 1000.
  EXPECT_EQ(sweep.size(), 3u);
  EXPECT_TRUE(sweep[1].starts_with("500,100,ft,3,")) << sweep[1];
  EXPECT_TRUE(sweep[2].starts_with("1000,100,ft,3,")) << sweep[2];
}

}  // namespace
}  // namespace quillons
