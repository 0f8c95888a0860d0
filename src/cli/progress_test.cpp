// The progress line of a long sweep, plot or link: on a terminal only, a few times a second,
// cleared at the end, and never a byte of the output itself.
#include "cli/progress.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "testing/test_folder.h"

namespace quillons {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_cli::TestFolder;

// Tests progress in three steps: the text from progressLine alone, a ProgressMeter on a clock
// moved by hand, and whole runs of the tool, whose output must be the same with progress as
// without. Time comes from clocks put into ProgressDisplay, so no test waits for a second to pass.
// A meter keeps a reference to its display, so each display here is declared before its meter and
// outlives it. The meter clears its line in its destructor, which is why meters stand in inner
// blocks and the cleared terminal is checked after them.
TEST(ProgressLine, SaysTheDoneOfAllTheRateAndTheTimeLeft) {
  struct Case {
    std::uint64_t done, total;
    const char* unit;
    double seconds;
    const char* line;
  };
  // With nothing done there is no rate to divide by, so the line ends at the percentage, which is
  // rounded down. In the third case 12000000 rows in 1.5 s are 8.0M a second, and the 13000000
  // left take 1.625 s, rounded up to 2. In the fourth, 4950000 points at 25000 a second take 198
  // s, or 3 min 18 s. In the fifth, 99999 s are 27 h 46 min, with the 39 s over dropped.
  const Case cases[] = {
      {0, 100, "rows", 1, "quillons: 0 of 100 rows (0%)"},
      {10, 100, "rows", 1, "quillons: 10 of 100 rows (10%), 10 rows/s, 9 s left"},
      {12000000, 25000000, "rows", 1.5,
       "quillons: 12000000 of 25000000 rows (48%), 8.0M rows/s, 2 s left"},
      {50000, 5000000, "points", 2,
       "quillons: 50000 of 5000000 points (1%), 25.0k points/s, 3 min 18 s left"},
      {1000, 100000000, "rows", 1,
       "quillons: 1000 of 100000000 rows (0%), 1000 rows/s, 27 h 46 min left"},
      {3, 4, "segments", 3, "quillons: 3 of 4 segments (75%), 1 segments/s, 1 s left"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(progressLine(c.done, c.total, c.unit, c.seconds), c.line) << c.line;
}

// A clock that the test moves on.
struct TestClock {
  // Starts at the clock's epoch; a meter uses only differences from its first reading, so any
  // start would do.
  Clock::time_point now{};
  // The display's clock reads this object through its pointer, so the TestClock must outlive the
  // display and stay where it is. Columns of 0 mean an unknown width, and the line is then not
  // cut.
  ProgressDisplay display(std::ostream& terminal, int columns = 0) {
    ProgressDisplay shown;
    shown.terminal = &terminal;
    shown.clock = [this] { return now; };
    shown.columns = [columns] { return columns; };
    return shown;
  }
};

TEST(ProgressMeter, ShowsAfterASecondRewritesInPlaceAFewTimesASecondAndClearsAtTheEnd) {
  TestClock clock;
  std::ostringstream terminal;
  const ProgressDisplay display = clock.display(terminal);
  {
    ProgressMeter meter(display, 1000, "rows");
    clock.now += 900ms;
    meter.update(900);
    EXPECT_EQ(terminal.str(), "");  // not within the first second
    // Exactly one second after the start, which is late enough. One row a second leaves 999 rows,
    // or 16 min 39 s.
    clock.now += 100ms;
    meter.update(1);
    const std::string first = "\rquillons: 1 of 1000 rows (0%), 1 rows/s, 16 min 39 s left";
    EXPECT_EQ(terminal.str(), first);
    // 1.2 s after the start; the next draw is due at 1.25 s.
    clock.now += 200ms;
    meter.update(600);
    EXPECT_EQ(terminal.str(), first);  // a quarter of a second has not passed
    // Now at 1.3 s: 650 rows make 500 a second, and the 350 left take 0.7 s, rounded up to 1.
    clock.now += 100ms;
    meter.update(650);
    // The shorter line blanks what is left of the longer one.
    const std::string second = "\rquillons: 650 of 1000 rows (65%), 500 rows/s, 1 s left";
    EXPECT_EQ(terminal.str(), first + second + std::string(first.size() - second.size(), ' '));
    // Emptied, so that the checks below see only what is written from here on.
    terminal.str("");
    clock.now += 1s;
    meter.update(1000);  // all done: nothing more to show
    EXPECT_EQ(terminal.str(), "");
  }
  // The line as wide as the text last shown.
  EXPECT_EQ(
      terminal.str(),
      "\r" +
          std::string(std::string("quillons: 650 of 1000 rows (65%), 500 rows/s, 1 s left").size(),
                      ' ') +
          "\r");
}

TEST(ProgressMeter, ShowsNothingWithoutATerminalOrForAShortRun) {
  TestClock clock;
  std::ostringstream terminal;
  {
    ProgressDisplay none;
    // Jumps ten seconds at each reading, so time would never hold a line back: only the missing
    // terminal keeps the meter silent.
    none.clock = [&] { return clock.now += 10s; };
    ProgressMeter meter(none, 1000, "rows");
    for (int done = 0; done < 1000; done += 100) meter.update(static_cast<std::uint64_t>(done));
  }
  {
    const ProgressDisplay display = clock.display(terminal);
    ProgressMeter meter(display, 1000, "rows");
    // One millisecond short of the first draw. As no line was shown, the destructor has none to
    // clear and writes nothing either.
    clock.now += 999ms;
    meter.update(999);
  }
  EXPECT_EQ(terminal.str(), "");
}

TEST(ProgressMeter, KeepsTheLineNarrowerThanTheTerminal) {
  TestClock clock;
  std::ostringstream terminal;
  const ProgressDisplay display = clock.display(terminal, 30);
  {
    ProgressMeter meter(display, 1000, "rows");
    clock.now += 2s;
    meter.update(100);
    // Cut to 29 characters, one fewer than the 30 columns, so that the terminal does not wrap.
    // Clearing then needs 29 blanks, not the width of the uncut line.
    EXPECT_EQ(terminal.str(), "\rquillons: 100 of 1000 rows (1");
  }
  EXPECT_TRUE(terminal.str().ends_with("\r" + std::string(29, ' ') + "\r")) << terminal.str();
}

// What one run of the tool gives, with a terminal on its standard error whose clock moves on a
// third of a second each time it is read, or without one.
struct ToolRun {
  int status;
  std::string out, err;
};

// Progress and messages go to the same err, in the order the tool writes them, as they would on a
// real terminal.
ToolRun runTool(const std::vector<std::string>& arguments, bool terminal,
                bool outputOnTerminal = false) {
  std::vector<const char*> argv = {"quillons"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  // Shared, because copying a display, as besideRowsOnOutput does, copies its clock too, and all
  // the copies must move one counter on.
  auto now = std::make_shared<std::atomic<Clock::rep>>(0);
  ProgressDisplay display;
  if (terminal) {
    display.terminal = &err;
    display.outputOnTerminal = outputOnTerminal;
    // Gives the time before the step: 0, 333, 666 ms and so on. A meter that starts at 0 is still
    // within its first second at 999 ms and draws at its fourth update, at 1332 ms. From then on
    // each reading is more than 250 ms after the last, so updates short of the total all draw.
    display.clock = [now] {
      return Clock::time_point(Clock::duration(now->fetch_add(
          std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(333)).count())));
    };
  }
  const int status = runQuillons(static_cast<int>(argv.size()), argv.data(), out, err, display);
  return {status, out.str(), err.str()};
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The progress on the terminal: lines rewritten in place, the last one cleared, no line end.
void expectProgress(const std::string& err, const std::string& part) {
  EXPECT_NE(err.find(part), std::string::npos) << err.substr(0, 300);
  EXPECT_EQ(err.find('\n'), std::string::npos) << err.substr(0, 300);
  EXPECT_TRUE(err.starts_with("\rquillons: ")) << err.substr(0, 300);
  // Starts the search before the final carriage return, to find the one that opens the clearing.
  // In "\rab\r  \r", 7 characters long, that is index 3, and 7 - 3 - 2 = 2 blanks must lie between
  // the two. Empty text has none, and the assertion stops there.
  const std::size_t last = err.rfind('\r', err.size() - 2);
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(err.substr(last), "\r" + std::string(err.size() - last - 2, ' ') + "\r");
}

TEST(ToolProgress, ASweepShowsItsRowsAndWritesTheSameBytesForEveryJobs) {
  // Enough rows for several chunks of a megabyte, after each of which the progress is told.
  const std::vector<std::string> sweep = {"sweep",        "--from", "1",     "--to",     "6G",
                                          "--points",     "12000",  "--log", "--length", "50",
                                          "--connectors", "N,SMA"};
  // Run without --jobs and without a terminal: the bytes that each number of jobs below must give.
  const ToolRun plain = runTool(sweep, false);
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "");
  for (const char* jobs : {"1", "2", "5"}) {
    std::vector<std::string> arguments = sweep;
    arguments.insert(arguments.end(), {"--jobs", jobs});
    const ToolRun shown = runTool(arguments, true);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_TRUE(shown.out == plain.out) << "--jobs " << jobs;
    // 12000 frequencies for each of 13 cables are 156000 rows.
    expectProgress(shown.err, " of 156000 rows (");
    for (const char* format : {"json", "ndjson"}) {
      arguments.insert(arguments.end(), {"--format", format});
      const ToolRun formatted = runTool(arguments, true);
      EXPECT_TRUE(formatted.out == runTool(arguments, false).out) << format << " --jobs " << jobs;
      // Takes the two format arguments off again, so that the next run does not get both.
      arguments.resize(arguments.size() - 2);
    }
  }
}

// A PNG: an SVG's ids depend on what cairo drew before in the same process.
TEST(ToolProgress, APlotShowsItsPointsAndWritesTheSameFile) {
  const TestFolder folder("quillons-progress-plot");
  const std::vector<std::string> plot = {"plot",
                                         "--from",
                                         "1",
                                         "--to",
                                         "20G",
                                         "--points",
                                         "2000",
                                         "--length",
                                         "100",
                                         "--output",
                                         folder.path("loss.png")};
  const ToolRun plain = runTool(plot, false);
  ASSERT_EQ(plain.status, 0) << plain.err;
  // Read before the second run, which writes over the same file.
  const std::string plainFile = fileText(folder.path("loss.png"));
  const ToolRun shown = runTool(plot, true);
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, plain.out);
  EXPECT_TRUE(fileText(folder.path("loss.png")) == plainFile);
  expectProgress(shown.err, " points (");
}

TEST(ToolProgress, ALinkShowsItsSegments) {
  std::vector<std::string> link = {"link", "--frequency", "2400", "--format", "csv"};
  // Forty segments give the meter far more than the four updates it needs before its first draw.
  for (int i = 0; i < 40; ++i) link.insert(link.end(), {"--segment", "1:5:N,N"});
  const ToolRun plain = runTool(link, false);
  ASSERT_EQ(plain.status, 0) << plain.err;
  const ToolRun shown = runTool(link, true);
  EXPECT_EQ(shown.out, plain.out);
  expectProgress(shown.err, " of 40 segments (");
}

TEST(ToolProgress, NoneWithQuietNorBesideASweepsRowsOnTheTerminalNorBeforeARefusal) {
  const std::vector<std::string> sweep = {"sweep",    "--from", "1",        "--to", "6G",
                                          "--points", "3000",   "--length", "50"};
  std::vector<std::string> quiet = sweep;
  quiet.push_back("--quiet");
  const ToolRun plain = runTool(sweep, false);
  const ToolRun quieted = runTool(quiet, true);
  EXPECT_EQ(quieted.err, "");
  EXPECT_TRUE(quieted.out == plain.out);
  // Standard output counts as a terminal here, so the rows themselves show how far the sweep is
  // and the progress line is left out.
  const ToolRun onTerminal = runTool(sweep, true, true);
  EXPECT_EQ(onTerminal.err, "");
  EXPECT_TRUE(onTerminal.out == plain.out);

  std::vector<std::string> link = {"link", "--frequency", "2400"};
  for (int i = 0; i < 40; ++i) link.insert(link.end(), {"--segment", "1:5:N,N"});
  std::vector<std::string> quietLink = link;
  quietLink.push_back("--quiet");
  EXPECT_EQ(runTool(quietLink, true).err, "");
  link.back() = "1:5:N,UHF";  // refused at the last segment, after the progress has shown
  const ToolRun refused = runTool(link, true, true);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  // The carriage return just before the message is the end of the clearing, so it proves both that
  // a line was shown and that it was gone before the message was written. The link still shows
  // progress with its output on a terminal, unlike the sweep above.
  ASSERT_TRUE(
      refused.err.ends_with("\rquillons: segment 40 (SQ10P-50): SELECTED FREQUENCY TOO "
                            "HIGH FOR UHF: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 "
                            "MHz\n"))
      << refused.err;
}

}  // namespace
}  // namespace quillons
