// Plots a reader can tell apart: styles, the legend, the logarithmic loss axis and the title, in
// SVG with real text, in PNG and in PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/commands.h"
#include "testing/svg_elements.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

// Runs the tool in-process through runQuillons, lets it write each plot into a temporary folder,
// and reads the file back. SVG goes through strokes and strokeOf, which turn elements into
// colours, dash patterns and points, so that positions are compared as numbers; PDF goes through
// the command-line readers pdftotext and pdfinfo, and PNG is checked by its header bytes. Expected
// heights on the loss axis are worked out from the grid lines of the same plot, not written down
// as pixels. The number of styles is taken from the catalogue, so a cable added there without a
// style of its own fails here.
constexpr std::size_t lineStyleCount = CableCatalogue::cableCount;

// The program's name goes in before any pointer is taken: inserting later would move the strings
// and leave argv pointing at old storage. Both output streams are dropped, so a test sees just the
// status and the file.
int quillons(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "quillons");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  return runQuillons(static_cast<int>(argv.size()), argv.data(), out, err);
}

class PlotFiles : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

 private:
  // The process id keeps test programs that run at the same time out of each other's folder. Tests
  // within one process share the name, one after another: SetUp makes the folder and TearDown
  // removes it with all it holds.
  fs::path folder_ =
      fs::temp_directory_path() / ("quillons-plot-test-" + std::to_string(::getpid()));
};

// A file that cannot be opened gives an empty string, so a missing plot shows up as text not
// found.
std::string contents(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

using testing_svg::elements;

// A stroked line of the SVG: its colour, dash pattern and points.
struct Stroke {
  // Empty when the element has no such attribute; for dashes that means a solid line.
  std::string colour, dashes;
  std::vector<std::pair<double, double>> points;
};

// Reads a path's "d" or, without one, the two ends of a line element. Each path command must carry
// exactly one point, as M and L do: "M80 55 L 90 60" gives (80, 55) and (90, 60), the first x
// taken from the word "M80" and the second read after the lone "L". A line element that lacks a
// coordinate makes at() throw.
Stroke strokeOf(const std::map<std::string, std::string>& attributes) {
  const auto dashes = attributes.find("stroke-dasharray");
  const auto colour = attributes.find("stroke");  // a grid line takes its group's
  Stroke stroke{colour == attributes.end() ? "" : colour->second,
                dashes == attributes.end() ? "" : dashes->second,
                {}};
  if (const auto d = attributes.find("d"); d != attributes.end()) {
    std::istringstream path(d->second);
    for (std::string command; path >> command;) {
      double x = 0, y = 0;
      if (command.size() > 1) {  // "M80": the command and its x in one word
        x = std::stod(command.substr(1));
        path >> y;
      } else {
        path >> x >> y;
      }
      stroke.points.emplace_back(x, y);
    }
  } else {
    stroke.points = {{std::stod(attributes.at("x1")), std::stod(attributes.at("y1"))},
                     {std::stod(attributes.at("x2")), std::stod(attributes.at("y2"))}};
  }
  return stroke;
}

std::vector<Stroke> strokes(const std::string& svg, const std::string& tag,
                            const std::string& className) {
  std::vector<Stroke> found;
  for (const auto& attributes : elements(svg, tag, className))
    found.push_back(strokeOf(attributes));
  return found;
}

// The heights of the horizontal grid lines across the plot area, top to bottom.
std::vector<double> lossGridHeights(const std::string& svg) {
  std::vector<double> heights;
  for (const Stroke& stroke : strokes(svg, "line", "loss-grid")) {
    // The grid's class holds lines of both directions; only one with equal heights at its two ends
    // marks a loss.
    if (stroke.points[0].second == stroke.points[1].second)
      heights.push_back(stroke.points[0].second);
  }
  // SVG's y grows downwards, so ascending order puts the greatest loss first.
  std::sort(heights.begin(), heights.end());
  return heights;
}

// Pairs line i with sample i by position, so both must come in the same order in the SVG. The
// sizes are asserted first, because the loop indexes both lists.
TEST_F(PlotFiles, TwentyFiveCablesAreTwentyFiveStylesEachShownInTheLegend) {
  const std::string svg = file("all.svg");
  ASSERT_EQ(quillons({"plot", "--from", "1", "--to", "20000", "--length", "100", "--output", svg}),
            0);
  const std::string text = contents(svg);
  const std::vector<Stroke> lines = strokes(text, "path", "line");
  const std::vector<Stroke> samples = strokes(text, "line", "sample");
  ASSERT_EQ(lines.size(), lineStyleCount);  // each line, and its legend sample
  ASSERT_EQ(samples.size(), lineStyleCount);
  // Sets drop duplicates: two lines of the same colour or pattern would leave fewer than 25
  // entries.
  std::set<std::string> colours, dashes;
  for (std::size_t i = 0; i < lineStyleCount; ++i) {
    const Stroke& line = lines[i];
    const Stroke& sample = samples[i];
    colours.insert(line.colour);
    dashes.insert(line.dashes);
    EXPECT_EQ(sample.colour, line.colour) << i;
    EXPECT_EQ(sample.dashes, line.dashes) << i;
    ASSERT_EQ(sample.points.size(), 2u) << i;
    EXPECT_EQ(sample.points[0].second, sample.points[1].second) << "a horizontal sample";
    EXPECT_GE(sample.points[0].first, 760) << "right of the plot area";
    // The longest pattern, 30, 3, 3, 3, repeats after 39 points, so a sample 40 wide shows each
    // pattern in full.
    EXPECT_GE(sample.points[1].first - sample.points[0].first, 40) << "a whole dash period";
    EXPECT_LT(line.points.front().first, 760) << "a line of the plot area, not a sample";
    if (i > 0) {
      // Strictly lower on the page than the sample before, so no two entries share a row.
      EXPECT_GT(sample.points[0].second, samples[i - 1].points[0].second) << "legend order";
    }
  }
  EXPECT_EQ(colours.size(), lineStyleCount);
  EXPECT_EQ(dashes.size(), lineStyleCount);  // one of them solid: no dash array
  EXPECT_EQ(dashes.count(""), 1u);
}

TEST_F(PlotFiles, LogYDrawsLossOnALogarithmicAxis) {
  const std::string logarithmic = file("log.svg"), linear = file("linear.svg");
  // Cable 1 at 100 ft from 1000 MHz: 6.00 dB up to 33.30 dB, so the axis runs from 1 to 100 dB.
  for (const auto& [path, flag] : {std::pair(logarithmic, true), std::pair(linear, false)}) {
    std::vector<std::string> arguments = {"plot",  "--from",   "1000", "--to",
                                          "20000", "--length", "100",  "--cables",
                                          "1",     "--output", path};
    if (flag) arguments.push_back("--log-y");
    ASSERT_EQ(quillons(arguments), 0);
  }
  const std::vector<double> heights = lossGridHeights(contents(logarithmic));
  ASSERT_EQ(heights.size(), 7u);  // 100, 50, 20, 10, 5, 2 and 1 dB
  // From 1 to 100 dB is two decades, so half the distance between the outer grid lines is one
  // decade.
  const double bottom = heights.back(), decade = (heights.back() - heights.front()) / 2;
  // 50 dB, for example, lies log10(50) = 1.699 decades above the bottom line; the height is
  // subtracted because y grows downwards.
  const double expected[] = {100, 50, 20, 10, 5, 2, 1};
  for (std::size_t i = 0; i < heights.size(); ++i)
    EXPECT_NEAR(heights[i], bottom - std::log10(expected[i]) * decade, 0.01) << expected[i];
  const Stroke line = strokes(contents(logarithmic), "path", "line").front();
  // The curve must follow the same scale as the grid: its first point, 6 dB, lies 0.778 decades
  // up.
  EXPECT_NEAR(line.points.front().second, bottom - std::log10(6.0) * decade, 0.01);

  const std::vector<double> even = lossGridHeights(contents(linear));
  // Three lines give two gaps, the fewest that can be compared.
  ASSERT_GE(even.size(), 3u);
  for (std::size_t i = 2; i < even.size(); ++i)
    EXPECT_NEAR(even[i] - even[i - 1], even[1] - even[0], 0.01);
}

// Gives the command's standard output only. A command that cannot start or fails gives little or
// no text, which the caller's search then misses; its exit status is not looked at.
std::string commandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// The final "-" sends the text to standard output. The quotes keep the path one word for the
// shell, so it must not hold a single quote itself.
std::string pdfText(const std::string& pdf) {
  return commandOutput("pdftotext '" + pdf + "' -");
}

TEST_F(PlotFiles, AnInsertionLossTitleNamesBothConnectors) {
  const std::string pdf = file("loss.pdf");
  ASSERT_EQ(quillons({"plot", "--from", "100", "--to", "10000", "--length", "50", "--connectors",
                      "N,SMA", "--cables", "1,4", "--output", pdf}),
            0);
  const std::string text = pdfText(pdf);
  EXPECT_NE(text.find("Insertion loss of TAVRIN cables, 50 ft long, connector #1 TYPE N, "
                      "connector #2 SMA"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("SQ10P-50"), std::string::npos);
  EXPECT_NE(text.find("MV15P-50"), std::string::npos);

  // Without connectors the same command plots attenuation, over the same file. The line end in the
  // searched text shows that the title stops after the length and names no connector.
  ASSERT_EQ(quillons({"plot", "--from", "100", "--to", "10000", "--length", "30m", "--cables", "1",
                      "--output", pdf}),
            0);
  EXPECT_NE(pdfText(pdf).find("Attenuation of TAVRIN cables, 30 m long\n"), std::string::npos);
}

// The title, the axes and every cable's name as text a reader can search, copy and hear.
TEST_F(PlotFiles, AnSvgPlotIsWellFormedWithItsWordsAsText) {
  const std::string svg = file("words.svg");
  ASSERT_EQ(quillons({"plot", "--from", "100", "--to", "6000", "--length", "50", "--connectors",
                      "N,SMA", "--cables", "1,4", "--output", svg}),
            0);
  // A missing xmllint gives a status other than 0 too, and fails the test.
  EXPECT_EQ(std::system(("xmllint --noout '" + svg + "'").c_str()), 0) << "not well-formed XML";
  const std::string text = contents(svg);
  const std::string title =
      "Insertion loss of TAVRIN cables, 50 ft long, connector #1 TYPE N, connector #2 SMA";
  for (const std::string& words :
       {"<title>" + title + "</title>", ">" + title + "</text>",
        std::string(">Frequency (MHz)</text>"), std::string(">Insertion loss (dB)</text>"),
        std::string(">SQ10P-50</text>"), std::string(">MV15P-50</text>"),
        std::string(">1000</text>")})
    EXPECT_NE(text.find(words), std::string::npos) << words;
  const auto lines = elements(text, "path", "line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].at("data-cable"), "1");
  // The cable's catalogue number, not its place among the lines drawn.
  EXPECT_EQ(lines[1].at("data-cable"), "4");
}

TEST_F(PlotFiles, APdfPlotCarriesItsTitleAndAPngPlotIsThePagesSize) {
  const std::string pdf = file("titled.pdf"), png = file("sized.png");
  ASSERT_EQ(quillons({"plot", "--from", "100", "--to", "10000", "--length", "30m", "--cables",
                      "1-3", "--output", pdf}),
            0);
  const std::string info = commandOutput("pdfinfo '" + pdf + "'");
  std::smatch title;
  // The first group matches the start of the text or a line end, so the title is the second. The
  // match points into info, which has to stay alive while it is read.
  ASSERT_TRUE(std::regex_search(info, title, std::regex("(^|\n)Title: *([^\n]*)\n"))) << info;
  EXPECT_EQ(title[2], "Attenuation of TAVRIN cables, 30 m long");
  ASSERT_EQ(
      quillons({"plot", "--from", "100", "--to", "10000", "--length", "30m", "--output", png}), 0);
  const std::string bytes = contents(png);
  // A PNG has 8 signature bytes, then the first chunk's length (4), its type at 12, the width at
  // 16 and the height at 20, so these reads need 24 bytes.
  ASSERT_GT(bytes.size(), 24u);
  // The cast stops a byte of 0x80 or more from being extended as a negative number. The bytes 00
  // 00 03 C0 give 3 * 256 + 192 = 960.
  const auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(16), 960u);
  EXPECT_EQ(be32(20), 600u);
}

}  // namespace
}  // namespace quillons
