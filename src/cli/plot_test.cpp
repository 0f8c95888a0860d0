// Plots a reader can tell apart: styles, the legend, the logarithmic loss axis and the title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/plot_drawing.h"
#include "cli/plot_styles.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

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
  fs::path folder_ =
      fs::temp_directory_path() / ("quillons-plot-test-" + std::to_string(::getpid()));
};

std::string contents(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// A stroked path of the SVG: its colour, dash pattern and points.
struct Stroke {
  std::string width, colour, dashes;
  std::vector<std::pair<double, double>> points;
};

std::string styleValue(const std::string& style, const std::string& key) {
  const auto at = style.find(key + ":");
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 1;
  return style.substr(start, style.find(';', start) - start);
}

std::vector<Stroke> strokes(const std::string& svg) {
  std::vector<Stroke> found;
  const std::regex path(R"re(<path style="([^"]*)" d="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    const std::string style = (*it)[1];
    if (style.find("stroke:none") != std::string::npos) continue;
    Stroke stroke{styleValue(style, "stroke-width"),
                  styleValue(style, "stroke"),
                  styleValue(style, "stroke-dasharray"),
                  {}};
    std::istringstream d((*it)[2].str());
    for (std::string command; d >> command;) {
      double x = 0, y = 0;
      if ((command == "M" || command == "L") && d >> x >> y) stroke.points.emplace_back(x, y);
    }
    found.push_back(std::move(stroke));
  }
  return found;
}

std::vector<Stroke> dataStrokes(const std::string& svg) {
  std::vector<Stroke> data;
  for (const Stroke& stroke : strokes(svg)) {
    if (stroke.width == "1.5") data.push_back(stroke);
  }
  return data;
}

// The heights of the horizontal grid lines across the plot area, top to bottom.
std::vector<double> lossGridHeights(const std::string& svg) {
  std::vector<double> heights;
  for (const Stroke& stroke : strokes(svg)) {
    if (stroke.width == "0.5" && stroke.points.size() == 2 &&
        stroke.points[0].second == stroke.points[1].second)
      heights.push_back(stroke.points[0].second);
  }
  std::sort(heights.begin(), heights.end());
  return heights;
}

std::array<double, 3> cieLab(const LineStyle& style) {
  auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(style.red), g = linear(style.green), b = linear(style.blue);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(LineStyles, EveryLineHasItsOwnColourAndDashPattern) {
  std::set<std::vector<double>> patterns;
  for (std::size_t i = 0; i < lineStyleCount; ++i) {
    const LineStyle style = lineStyle(i);
    patterns.emplace(style.dashes.begin(), style.dashes.end());
    const auto lab = cieLab(style);
    EXPECT_LE(lab[0], 70) << "line " << i << " is too pale for a white page";
    for (std::size_t j = 0; j < i; ++j) {
      const auto other = cieLab(lineStyle(j));
      const double distance = std::hypot(lab[0] - other[0], lab[1] - other[1], lab[2] - other[2]);
      EXPECT_GE(distance, 30) << "lines " << j << " and " << i << " look alike";
    }
  }
  EXPECT_EQ(patterns.size(), lineStyleCount);
}

TEST(LossScale, LogarithmicAxesRunBetweenDecades) {
  EXPECT_EQ(lossScale(6, 33.3, true).ticks, (std::vector<double>{1, 2, 5, 10, 20, 50, 100}));
  const LossScale wide = lossScale(0.01f, 33.3, true);  // a shown 0.01 is the float below it
  EXPECT_EQ(wide.low, 0.01);
  EXPECT_EQ(wide.high, 100);
  EXPECT_EQ(wide.ticks, (std::vector<double>{0.01, 0.1, 1, 10, 100}));
  EXPECT_EQ(lossScale(0.5, 0.9, true).ticks, (std::vector<double>{0.1, 0.2, 0.5, 1}));
  EXPECT_EQ(lossScale(10, 10, true).ticks, (std::vector<double>{10, 20, 50, 100}));
  const LossScale linear = lossScale(0, 9.5, false);
  EXPECT_EQ(linear.low, 0);
  EXPECT_EQ(linear.ticks.front(), 0);
  EXPECT_GE(linear.high, 9.5);
}

TEST_F(PlotFiles, TwentyFiveCablesAreTwentyFiveStylesEachShownInTheLegend) {
  const std::string svg = file("all.svg");
  ASSERT_EQ(quillons({"plot", "--from", "1", "--to", "20000", "--length", "100", "--output", svg}),
            0);
  const std::vector<Stroke> data = dataStrokes(contents(svg));
  ASSERT_EQ(data.size(), 2 * lineStyleCount);  // each line, then its legend sample
  std::set<std::string> colours, dashes;
  for (std::size_t i = 0; i < lineStyleCount; ++i) {
    const Stroke& line = data[2 * i];
    const Stroke& sample = data[2 * i + 1];
    colours.insert(line.colour);
    dashes.insert(line.dashes);
    EXPECT_EQ(sample.colour, line.colour) << i;
    EXPECT_EQ(sample.dashes, line.dashes) << i;
    ASSERT_EQ(sample.points.size(), 2u) << i;
    EXPECT_EQ(sample.points[0].second, sample.points[1].second) << "a horizontal sample";
    EXPECT_GE(sample.points[0].first, 760) << "right of the plot area";
    EXPECT_GE(sample.points[1].first - sample.points[0].first, 40) << "a whole dash period";
    EXPECT_LT(line.points.front().first, 760) << "a line of the plot area, not a sample";
    if (i > 0) {
      EXPECT_GT(sample.points[0].second, data[2 * i - 1].points[0].second) << "legend order";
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
  const double bottom = heights.back(), decade = (heights.back() - heights.front()) / 2;
  const double expected[] = {100, 50, 20, 10, 5, 2, 1};
  for (std::size_t i = 0; i < heights.size(); ++i)
    EXPECT_NEAR(heights[i], bottom - std::log10(expected[i]) * decade, 0.01) << expected[i];
  const Stroke line = dataStrokes(contents(logarithmic)).front();
  EXPECT_NEAR(line.points.front().second, bottom - std::log10(6.0) * decade, 0.01);

  const std::vector<double> even = lossGridHeights(contents(linear));
  ASSERT_GE(even.size(), 3u);
  for (std::size_t i = 2; i < even.size(); ++i)
    EXPECT_NEAR(even[i] - even[i - 1], even[1] - even[0], 0.01);
}

std::string pdfText(const std::string& pdf) {
  const std::string command = "pdftotext '" + pdf + "' -";
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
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

  ASSERT_EQ(quillons({"plot", "--from", "100", "--to", "10000", "--length", "30m", "--cables", "1",
                      "--output", pdf}),
            0);
  EXPECT_NE(pdfText(pdf).find("Attenuation of TAVRIN cables, 30 m long\n"), std::string::npos);
}

}  // namespace
}  // namespace quillons
