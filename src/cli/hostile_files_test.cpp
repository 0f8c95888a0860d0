// The tool given files as a hostile user would give them: too large, endless, nested without end,
// full of control characters and formulas. Each is refused with exit status 2 and nothing on
// stdout, and every refusal is a short line that names the file and shows no raw control or
// formatting character.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "testing/test_folder.h"

namespace quillons {
namespace {

using namespace testing_cli;

// Every line on stderr: at most 300 characters, starting with the tool's name, without a raw
// control or formatting character.
void expectShortCleanLines(const std::string& err, const std::string& what) {
  for (const std::string& line : lines(err)) {
    // The line is decoded before it is measured and searched: a control such as U+009B is two
    // bytes in UTF-8, and the "…" of a shortened text counts as one character, not three. A line
    // that cannot be decoded ends this helper but not the test that called it.
    const std::optional<std::u32string> characters = decodeUtf8(line);
    ASSERT_TRUE(characters) << what << ": not UTF-8: " << line;
    EXPECT_LE(characters->size(), 300u) << what;
    EXPECT_TRUE(line.starts_with("quillons: ")) << what << ": " << line;
    for (char32_t c : *characters)
      EXPECT_FALSE(isControlOrFormat(c))
          << what << ": U+" << std::hex << static_cast<unsigned>(c) << " in " << line;
  }
}

// The cables command reads the catalogue at once, so a bad file is met without a link or a
// frequency having to be given.
Outcome catalogueRun(const std::string& file) {
  return quillons({"cables", "--catalogue", file});
}

Outcome linkRun(const std::string& file) {
  return quillons({"link", "--file", file});
}

// What each refusal must have in common. The checks are EXPECTs, so one run reports a wrong
// status, stray output and a bad message together; the exact wording is left to the caller, and
// what names the case in a failure.
void expectRefused(const Outcome& run, const std::string& what) {
  EXPECT_EQ(run.status, 2) << what << ": " << run.err;
  EXPECT_EQ(run.out, "") << what;
  EXPECT_FALSE(run.err.empty()) << what;
  expectShortCleanLines(run.err, what);
}

TEST(HostileFiles, AnEndlessDeviceIsRefusedAsTooLarge) {
  // The device never reports an end, so the run finishes only if reading stops at the limit. The
  // message is spelled out here, while the tests below take it from fileTooLargeProblem(), so a
  // change of the limit or its wording has to be made here too.
  for (const auto& run : {catalogueRun("/dev/zero"), linkRun("/dev/zero")}) {
    expectRefused(run, "/dev/zero");
    EXPECT_EQ(run.err,
              "quillons: /dev/zero: larger than 4 MiB, the most a catalogue or link file may be\n");
  }
}

TEST(HostileFiles, ASparseFileOfTwoGigabytesIsRefusedUnread) {
  const TestFolder folder("quillons-sparse");
  const std::string file = folder.path("sparse.json");
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // Sets the length to 2147483648 bytes without writing any, so the test needs almost no disk
  // space. The shift is done in off_t because a 32-bit int cannot hold 2 << 30.
  ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
  ::close(fd);
  for (const auto& run : {catalogueRun(file), linkRun(file)}) {
    expectRefused(run, file);
    EXPECT_EQ(run.err, "quillons: " + file + ": " + fileTooLargeProblem() + "\n");
  }
}

// A writer that fills a FIFO for as long as it is read, on a thread that takes a closed reader as
// a failed write rather than a signal to the whole test.
class EndlessWriter {
 public:
  // The lambda copies the path, since the parameter is gone once the constructor returns while the
  // thread still runs.
  explicit EndlessWriter(std::string fifo)
      : thread_([fifo] {
          // SIGPIPE goes to the thread whose write failed, so blocking it in this thread alone is
          // enough. The write then returns -1 when the reader has closed, and the loop below ends.
          sigset_t pipe;
          sigemptyset(&pipe);
          sigaddset(&pipe, SIGPIPE);
          pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
          // Opening a FIFO for writing waits until a reader opens it, so the writer may start
          // before the tool does.
          const int fd = ::open(fifo.c_str(), O_WRONLY);
          // Spaces are white space in JSON, so the content holds no syntax error that could be
          // refused before the size limit is met.
          const std::string block(1 << 16, ' ');
          while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
          }
          if (fd >= 0) ::close(fd);
        }) {}
  // Returns only after a reader has opened the FIFO and closed it again. A run that never opened
  // the file would leave the test waiting here.
  ~EndlessWriter() { thread_.join(); }

 private:
  std::thread thread_;
};

TEST(HostileFiles, AFifoThatNeverEndsIsRefusedAsTooLarge) {
  const TestFolder folder("quillons-endless");
  const std::string fifo = folder.path("endless.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (bool catalogue : {true, false}) {
    // Made anew in each pass and joined at its end, so the second command cannot be fed by the
    // writer of the first.
    EndlessWriter writer(fifo);
    const Outcome run = catalogue ? catalogueRun(fifo) : linkRun(fifo);
    expectRefused(run, fifo);
    EXPECT_EQ(run.err, "quillons: " + fifo + ": " + fileTooLargeProblem() + "\n");
  }
}

// A valid catalogue of count cables named C1, C2 and so on, which differ only in name. The size of
// the list is then the one thing that can get it refused; a count of 0 gives an empty list.
std::string cablesOf(std::size_t count) {
  std::string text = R"({"cables": [)";
  for (std::size_t i = 1; i <= count; ++i) {
    if (i > 1) text += ',';  // each part appended alone: g++ 12 warns of a copy onto itself
    text += R"({"name": "C)";
    text += std::to_string(i);
    text += R"(", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}]})";
  }
  return text + "]}";
}

TEST(HostileFiles, TheLargestCatalogueIsUsedAndLargerOnesAreRefused) {
  const TestFolder folder("quillons-many-cables");
  const std::string largestFile = folder.write("largest.json", cablesOf(mostUserCables));
  const Outcome largest = quillons({"cables", "--catalogue", largestFile, "--format", "csv"});
  ASSERT_EQ(largest.status, 0) << largest.err;
  // One header line, the 25 cables that are there without a catalogue, and then the user's. A
  // change in the number of built-in cables must be followed here and in the row below.
  EXPECT_EQ(lines(largest.out).size(), 1u + 25 + mostUserCables);
  const std::string last = std::to_string(mostUserCables);
  // User cables are numbered on from the built-in ones, so the last has the number 25 +
  // mostUserCables. Its name fills two columns, and the fields with no value stay empty.
  EXPECT_EQ(lines(largest.out).back(),
            std::to_string(25 + mostUserCables) + ",C" + last + ",C" + last + ",100,,user,,");

  const std::string more = folder.write("more.json", cablesOf(mostUserCables + 1));
  expectRefused(catalogueRun(more), "one cable more");
  EXPECT_EQ(catalogueRun(more).err,
            "quillons: " + more + ": cables: holds " + std::to_string(mostUserCables + 1) +
                " cables, more than the " + last + " a catalogue may hold\n");
  // Each entry takes more than 80 bytes, so this file is over 8 million bytes, past the 4 MiB
  // limit. It breaks both limits, and the refusal must be the one for size, not the one for the
  // count.
  const std::string hundredThousand = folder.write("100000.json", cablesOf(100000));
  EXPECT_EQ(catalogueRun(hundredThousand).err,
            "quillons: " + hundredThousand + ": " + fileTooLargeProblem() + "\n");
}

// One row of the tables below. The name becomes part of the test's name, so it may hold only
// letters and digits and must be unique within its table.
struct HostileFile {
  const char* name;
  std::string text;
  std::string problem;  // what the refusal says after the file's name
};

// A valid entry to put before a flaw, so that the refusal can only come from what follows it.
const std::string goodCable =
    R"({"name": "MINE", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}]})";

class HostileCatalogue : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileCatalogue, IsRefusedInOneShortCleanLine) {
  const TestFolder folder("quillons-hostile-catalogue");
  const std::string file = folder.write("hostile.json", GetParam().text);
  const Outcome run = catalogueRun(file);
  expectRefused(run, GetParam().name);
  // Only the first line is compared with the expected text; expectRefused has already held every
  // line to the common rules.
  EXPECT_EQ(lines(run.err).at(0), "quillons: " + file + ": " + GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileCatalogue,
    testing::Values(
        HostileFile{"NestedAHundredThousandDeep",
                    R"({"cables": [{"name": )" + std::string(100000, '[') +
                        std::string(100000, ']') + "}]}",
                    "nested deeper than 64 levels at line 1, column 83"},
        HostileFile{"SyntaxErrorOnALaterLine", "{\"cables\": [\n" + goodCable + ",\n  oops]}",
                    "not readable as JSON at line 3, column 3"},
        HostileFile{"AnOverrideAndACsiInAFieldName", R"({"cables": [], "\u202e\u009b": 1})",
                    "\\u202e\\u009b: unknown field"},
        HostileFile{"RawC1AndOverrideBytesInAFieldName",
                    "{\"cables\": [], \"a\xc2\x9b\xe2\x80\xae\": 1}",
                    "a\\u009b\\u202e: unknown field"},
        HostileFile{"AFieldNameOfAMegabyte",
                    R"({"cables": [], ")" + std::string(1 << 20, 'k') + R"(": 1})",
                    std::string(60, 'k') + "…: unknown field"},
        HostileFile{"AMillionDecibelsPer100Feet",
                    R"({"cables": [{"name": "HOT", "maxFrequencyMhz": 100,
                        "attenuation": [{"mhz": 100, "dbPer100ft": 1e6}]}]})",
                    "cable 1 \"HOT\", attenuation point 1 dbPer100ft: must be at most 33.30 dB per "
                    "100 ft, the catalogue's highest, so that every total keeps its digits (not "
                    "1000000.0)"},
        HostileFile{"AFormulaForAName",
                    R"j({"cables": [{"name": "=1+1", "maxFrequencyMhz": 100,
                        "attenuation": [{"mhz": 100, "dbPer100ft": 1}]}]})j",
                    "cable 1 \"=1+1\", name: must not begin with =, +, -, @, a tab or a carriage "
                    "return: a spreadsheet would run it as a formula"},
        HostileFile{"ANameThatClearsTheScreen",
                    R"({"cables": [{"name": "\u001b[2J", "maxFrequencyMhz": 100,
                        "attenuation": [{"mhz": 100, "dbPer100ft": 1}]}]})",
                    "cable 1 \"\\x1b[2J\", name: must be plain printable characters (ASCII)"},
        HostileFile{"ANameOfBytesThatAreNotUtf8",
                    "{\"cables\": [{\"name\": \"\\u001b[2J\xff\", \"maxFrequencyMhz\": 100, "
                    "\"attenuation\": [{\"mhz\": 100, \"dbPer100ft\": 1}]}]}",
                    "not readable as JSON at line 1, column 32"}),
    [](const testing::TestParamInfo<HostileFile>& c) { return std::string(c.param.name); });

class HostileLink : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileLink, IsRefusedInOneShortCleanLine) {
  const TestFolder folder("quillons-hostile-link");
  const std::string file = folder.write("hostile.json", GetParam().text);
  const Outcome run = linkRun(file);
  expectRefused(run, GetParam().name);
  // Compares the whole of stderr, so a link refusal must be exactly one line; the catalogue test
  // above looks at the first line only.
  EXPECT_EQ(run.err, "quillons: " + file + ": " + GetParam().problem + "\n");
}

// A valid segment, so that rows which use it are refused for their frequency, power or losses and
// not for the segment.
const std::string segment = R"({"cable": 1, "length": 5, "connectors": "N,N"})";

// The nesting is counted as for catalogues: 14 characters and one open level come before the
// brackets, so the 64th opens level 65, at column 78. The hyperlink row needs the raw string
// delimiter j, because its text holds )" and would end a plain raw string early. The zero length
// must be refused in the same words that checkedJob uses, with the segment named in front.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileLink,
    testing::Values(
        HostileFile{"FrequencyNestedAHundredThousandDeep",
                    R"({"frequency": )" + std::string(100000, '[') + std::string(100000, ']') +
                        R"(, "segments": [)" + segment + "]}",
                    "nested deeper than 64 levels at line 1, column 78"},
        HostileFile{"AZeroLength",
                    R"({"frequency": 900, "segments": [{"cable": 1, "length": 0,
                        "connectors": "N,N"}]})",
                    "segment 1 (SQ10P-50): CABLE LENGTH MUST BE ABOVE 0"},
        HostileFile{"ALabelWithAnOverride",
                    R"({"frequency": 900, "segments": [)" + segment +
                        R"(], "losses": [{"db": 1, "label": "pad\u202e"}]})",
                    "loss 1 label: must be one line of text, without control or formatting "
                    "characters"},
        HostileFile{"AHyperlinkForALabel",
                    R"j({"frequency": 900, "segments": [)j" + segment +
                        R"j(], "losses": [{"db": 1, "label": "=HYPERLINK(\"x\")"}]})j",
                    "loss 1 label: must not begin with =, +, -, @, a tab or a carriage return: a "
                    "spreadsheet would run it as a formula"},
        HostileFile{
            "AConnectorOfAMegabyte",
            R"({"frequency": 900, "segments": [{"cable": 1, "length": 5, "connectors": [")" +
                std::string(1 << 20, 'N') + R"(", "N"]}]})",
            "segment 1: unknown connector \"" + std::string(60, 'N') +
                "…\" (1-7, or TYPE N, SMA, TNC, TYPE F, 7/8 EIA, 7/16 DIN, UHF)"},
        HostileFile{"APowerThatIsAList",
                    R"({"frequency": 900, "power": [1, 2, 3], "segments": [)" + segment + "]}",
                    "power: must be a text or a number (not a list)"},
        HostileFile{"AFrequencyWithACsi",
                    "{\"frequency\": \"900\xc2\x9b\", \"segments\": [" + segment + "]}",
                    "frequency: unreadable frequency \"900\\u009b\" for the link (write 2400, 2.4G "
                    "or 2.4GHz)"}),
    [](const testing::TestParamInfo<HostileFile>& c) { return std::string(c.param.name); });

TEST(HostileFiles, AFileDeepInFoldersIsNamedByItsEnd) {
  const TestFolder folder("quillons-deep-path");
  std::filesystem::path deep = folder.path("");
  // Four folders named with 200 letters each: every name is short enough for common file systems,
  // but the path is over 800 characters, far more than the 300 a line on stderr may have.
  for (int i = 0; i < 4; ++i) deep /= std::string(200, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  const std::string file = (deep / "shelf.json").string();
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before the tool runs. An empty list is valid JSON, so the refusal is about the content and
  // comes with the file's name.
  std::ofstream(file) << "[]";
  const Outcome run = catalogueRun(file);
  expectRefused(run, "a deep path");
  // The path is cut at its front to keep the file's own name: 48 letters and the 11 characters of
  // "/shelf.json" make 59, and the "…" makes 60.
  EXPECT_EQ(run.err, "quillons: …" + std::string(48, 'd') +
                         "/shelf.json: must be a JSON object "
                         "with a \"cables\" list\n");
}

TEST(HostileFiles, TheHelpStatesTheLimits) {
  for (const std::vector<std::string>& help : {std::vector<std::string>{"--help"},
                                               {"link", "--help"},
                                               {"cables", "--help"},
                                               {"sweep", "--help"},
                                               {"budget", "--help"}}) {
    const Outcome run = quillons(help);
    EXPECT_EQ(run.status, 0);
    // The whole text must appear unbroken in each command's help, so no command can state limits
    // of its own in its place.
    EXPECT_NE(run.out.find(limitsHelpText()), std::string::npos) << help[0];
  }
  std::string text = limitsHelpText();
  // Line breaks become spaces so that a phrase is found even where the text wraps in the middle of
  // it. Numbers built from constants follow a change of limit, while 4 MiB, 33.30 and 64 are
  // written out and must be edited by hand.
  std::replace(text.begin(), text.end(), '\n', ' ');
  for (const std::string& number :
       {std::string("4 MiB"), std::to_string(mostUserCables) + " cables",
        std::to_string(mostLinkSegments) + " segments", std::string("33.30 dB per 100 ft"),
        std::to_string(longestLabel) + " characters", std::string("64 deep"),
        "at most " + std::to_string(mostLossPoints) + " points",
        "at most " + std::to_string(mostLinkSweepPoints) + " frequencies",
        "at most " + std::to_string(mostSweepPoints) + " frequencies"}) {
    EXPECT_NE(text.find(number), std::string::npos) << number;
  }
  // Takes the text afresh, since the copy above has lost its line breaks.
  for (const std::string& line : lines(limitsHelpText())) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace quillons
