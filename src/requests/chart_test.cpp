// The chart laid out: its scales both ways, its ticks and labels, where the legend goes, and the
// job's frequency marked.
#include "requests/chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "testing/case_name.h"

namespace quillons {
namespace {

// The ends expected are the decades that enclose the data: 6 to 33.3 runs from 1 to 100. Up to two
// decades, as here, are ticked at 1, 2 and 5 of each; the four from 0.01 to 100 get their decades
// alone.
TEST(LossScale, LogarithmicAxesRunBetweenDecades) {
  EXPECT_EQ(lossScale(6, 33.3, true).ticks, (std::vector<double>{1, 2, 5, 10, 20, 50, 100}));
  // Rounded down as it stands, that float would start the axis a whole decade lower, at 0.001.
  const LossScale wide = lossScale(0.01f, 33.3, true);  // a shown 0.01 is the float below it
  EXPECT_EQ(wide.low, 0.01);
  EXPECT_EQ(wide.high, 100);
  EXPECT_EQ(wide.ticks, (std::vector<double>{0.01, 0.1, 1, 10, 100}));
  EXPECT_EQ(lossScale(0.5, 0.9, true).ticks, (std::vector<double>{0.1, 0.2, 0.5, 1}));
  // Both ends on one decade still give an axis of a whole decade, so that the scale has a length
  // to divide.
  EXPECT_EQ(lossScale(10, 10, true).ticks, (std::vector<double>{10, 20, 50, 100}));
  const LossScale linear = lossScale(0, 9.5, false);
  EXPECT_EQ(linear.low, 0);
  EXPECT_EQ(linear.ticks.front(), 0);
  EXPECT_GE(linear.high, 9.5);
}

// Steps summed would give 0.30000000000000004 and label it so.
TEST(LossScale, LinearTicksAreTheDecimalsOfTheirSteps) {
  EXPECT_EQ(lossScale(0, 0.5, false).ticks, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5}));
  // Without any loss the range would be empty; the axis then runs to 1.
  EXPECT_EQ(lossScale(0, 0, false).ticks, (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}));
  // The last tick may stay below the highest value: with steps of 10 the next after 30 would be
  // 40, past 33.3.
  const LossScale large = lossScale(0, 33.3, false);
  EXPECT_EQ(large.ticks, (std::vector<double>{0, 10, 20, 30}));
}

struct TicksCase {
  const char* name;
  double from, to;
  bool logarithmic;
  std::vector<double> ticks;
};

class FrequencyTicks : public testing::TestWithParam<TicksCase> {};

// The doubles are compared exactly, so each tick has to be the one nearest its decimal: 3 * 0.2 is
// 0.6000000000000001 and would fail where 0.6 is expected.
TEST_P(FrequencyTicks, AreOneTwoAndFiveOfADecadeOrEvenSteps) {
  EXPECT_EQ(frequencyTicks(GetParam().from, GetParam().to, GetParam().logarithmic),
            GetParam().ticks);
}

// A tick on either end of the range counts, as 0.5, 20000 and 1.2 do. No 1, 2 or 5 of a decade
// lies between 1100 and 1900, and a logarithmic range from 0 has no first decade, so both give no
// ticks. Even steps fall on multiples of the step, not on the start: from 100 in steps of 200 the
// first is 200.
INSTANTIATE_TEST_SUITE_P(
    Ranges, FrequencyTicks,
    testing::Values(TicksCase{"WholeRange",
                              1,
                              20000,
                              true,
                              {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000}},
                    TicksCase{"FromHalfAMegahertz", 0.5, 3, true, {0.5, 1, 2}},
                    TicksCase{"WithinADecade", 1100, 1900, true, {}},
                    TicksCase{"LogarithmicFromNothing", 0, 100, true, {}},
                    TicksCase{"LinearFromAnOddStart", 100, 1000, false, {200, 400, 600, 800, 1000}},
                    TicksCase{"LinearTenths", 0.5, 1.2, false, {0.6, 0.8, 1, 1.2}}),
    CaseName());

// The sum is 0.30000000000000004 and the float 0.01 lies a little below the decimal, yet neither
// shows it; 100000 is written out, not as 1e+05.
TEST(TickLabels, AreShortDecimals) {
  const std::pair<double, const char*> cases[] = {
      {0.1 + 0.2, "0.3"}, {20000, "20000"}, {100000, "100000"}, {0.01f, "0.01"},
      {2.5, "2.5"},       {0, "0"},         {0.5, "0.5"},
  };
  for (const auto& [value, label] : cases) EXPECT_EQ(tickLabel(value), label) << value;
}

TEST(ChartScale, MapsValuesToPositionsAndBack) {
  const ChartScale log(0.5, 20000, true, 80, 760);
  EXPECT_DOUBLE_EQ(log.position(0.5), 80);
  EXPECT_DOUBLE_EQ(log.position(20000), 760);
  // 100 is 200 times the low end, and 200 squared is the whole ratio of 40000, so it stands
  // halfway, at 420.
  EXPECT_NEAR(log.position(100), 80 + 680 * std::log(200.0) / std::log(40000.0), 1e-9);
  // Positions grow downwards, so the low end is given the larger one. 10 of 40 dB is a quarter of
  // the 480 between them: 530 - 120 = 410.
  const ChartScale linear(0, 40, false, 530, 50);  // a loss axis: 0 dB at the bottom
  EXPECT_DOUBLE_EQ(linear.position(10), 410);
  // The tolerance is for the rounding of the logarithm and its inverse.
  for (double position : {80.0, 123.4, 500.0, 760.0})
    EXPECT_NEAR(log.position(log.value(position)), position, 1e-9);
  for (double position : {50.0, 290.0, 530.0})
    EXPECT_NEAR(linear.position(linear.value(position)), position, 1e-9);
  EXPECT_NEAR(log.value(420), std::sqrt(0.5 * 20000), 1e-6) << "the middle is the geometric mean";
}

ChartLine lineOf(int cable, std::string name, std::vector<std::pair<double, double>> points) {
  return {cable, std::move(name), std::move(points)};
}

// Cable n loses 0.1n dB at 1 MHz, n at 1000 and 2n at 20000, so a test knows its highest loss: 4
// dB for two lines. Equal arguments build equal descriptions, so that a test can call this again
// to compare with an unchanged chart.
ChartDescription description(int lines, const std::string& namePrefix = "SQ") {
  ChartDescription chart;
  chart.title = "Attenuation of TAVRIN cables, 100 ft long";
  chart.lossName = "Attenuation";
  chart.fromMhz = 1;
  chart.toMhz = 20000;
  for (int cable = 1; cable <= lines; ++cable) {
    chart.lines.push_back(lineOf(cable, namePrefix + std::to_string(cable),
                                 {{1, 0.1 * cable}, {1000, 1.0 * cable}, {20000, 2.0 * cable}}));
  }
  return chart;
}

TEST(ChartModel, PointsStandOnTheScales) {
  const ChartModel chart = chartModel(description(2));
  const ChartRect& area = chart.plotArea;
  EXPECT_EQ(chart.width, 960);
  EXPECT_EQ(chart.height, 600);
  ASSERT_EQ(chart.lines.size(), 2u);
  const DrawnLine& second = chart.lines[1];
  EXPECT_DOUBLE_EQ(second.points.front().x, area.x) << "the lowest frequency at the left edge";
  EXPECT_DOUBLE_EQ(second.points.back().x, area.x + area.width);
  // 4 dB is the second cable's loss at 20000 MHz.
  EXPECT_DOUBLE_EQ(second.points.back().y, chart.loss.position(4));
  EXPECT_LT(second.points.back().y, second.points.front().y) << "more loss stands higher";
  EXPECT_DOUBLE_EQ(chart.loss.position(0), area.y + area.height);
  EXPECT_GE(chart.loss.high(), 4) << "the highest point inside the plot area";
  // Each drawn line keeps the frequencies and losses it came from beside the positions made of
  // them.
  EXPECT_EQ(second.values, description(2).lines[1].points);
  EXPECT_EQ(chart.lossTicks.front().label->text, "0");
  EXPECT_EQ(chart.frequencyTicks.back().label->text, "20000");
  // A tick's label is optional, since a tick too close to others loses it but keeps its grid line;
  // this chart is large enough for all of them.
  for (const auto* ticks : {&chart.frequencyTicks, &chart.lossTicks}) {
    for (const ChartTick& tick : *ticks) EXPECT_TRUE(tick.label) << "room for every label";
  }
  EXPECT_EQ(chart.frequencyTitle.text, "Frequency (MHz)");
  EXPECT_EQ(chart.lossTitle.text, "Attenuation (dB)");
  EXPECT_TRUE(chart.lossTitle.upright);
  ASSERT_TRUE(chart.titleText);
  EXPECT_EQ(chart.title, chart.titleText->text);
}

// The legend: a sample of each line, in the line's style and long enough for its whole dash
// period, then its name, each entry clear of the plot area and of the others, inside the chart.
void expectLegendReadable(const ChartModel& chart) {
  // A failure here leaves only this function, not the test that called it; it keeps the loop from
  // indexing lines that do not exist.
  ASSERT_EQ(chart.legend.size(), chart.lines.size());
  for (std::size_t i = 0; i < chart.legend.size(); ++i) {
    const LegendEntry& entry = chart.legend[i];
    EXPECT_EQ(entry.cable, chart.lines[i].cable);
    EXPECT_EQ(entry.style.colour, chart.lines[i].style.colour);
    // The addresses are compared, not the lengths of the dashes: sample and line have to refer to
    // the same pattern, and a copy of it would fail.
    EXPECT_EQ(entry.style.dashes.data(), chart.lines[i].style.dashes.data());
    EXPECT_EQ(entry.sampleFrom.y, entry.sampleTo.y) << "a horizontal sample";
    EXPECT_GE(entry.sampleTo.x - entry.sampleFrom.x, longestDashPeriod());
    EXPECT_GT(entry.name.x, entry.sampleTo.x);
    // The width is the estimate the chart code offers, as no font is at hand to measure with.
    const double nameEnd = entry.name.x + estimatedTextWidth(entry.name.text, entry.name.size);
    EXPECT_LE(nameEnd, chart.width) << entry.name.text;
    EXPECT_LE(entry.name.y, chart.height) << entry.name.text;
    const bool beside = entry.sampleFrom.x > chart.plotArea.x + chart.plotArea.width;
    const bool below = entry.sampleFrom.y > chart.plotArea.y + chart.plotArea.height;
    EXPECT_TRUE(beside || below) << entry.name.text << " stands in the plot area";
    // Entries follow each other along a row and then down, so it is enough to compare each with
    // the one before it.
    if (i == 0) continue;
    const LegendEntry& before = chart.legend[i - 1];
    // An equal height means the same row, where the sample has to start after the previous name
    // ends; otherwise the entry has to be on a lower row.
    if (entry.name.y == before.name.y) {
      EXPECT_GT(entry.sampleFrom.x,
                before.name.x + estimatedTextWidth(before.name.text, before.name.size))
          << "entries overlap: " << before.name.text << ", " << entry.name.text;
    } else {
      EXPECT_GT(entry.name.y, before.name.y) << "legend order";
    }
  }
}

TEST(ChartModel, TwentyFiveLinesHaveTheirLegendBesideThePlotArea) {
  // The default layout is 960 wide: the plot area ends at 760 and the legend has the 200 to its
  // right.
  const ChartModel chart = chartModel(description(25));
  expectLegendReadable(chart);
  EXPECT_EQ(chart.height, 600);
  EXPECT_EQ(chart.plotArea.x + chart.plotArea.width, 760);
  for (const LegendEntry& entry : chart.legend) EXPECT_GE(entry.sampleFrom.x, 760);
}

TEST(ChartModel, TheMostLinesAChartCanHaveAreWrappedBelowAndTheChartGrows) {
  const ChartModel chart = chartModel(description(static_cast<int>(mostChartLines), "WRN-CABLE-"));
  expectLegendReadable(chart);
  EXPECT_GT(chart.height, 600);
  EXPECT_EQ(chart.plotArea.height, 480) << "the plot area keeps its size";
  EXPECT_GT(chart.plotArea.width, 680) << "with no legend beside it, the plot area widens";
}

TEST(ChartModel, LongNamesWidenTheLegendBesideThePlotArea) {
  ChartDescription chart = description(3);
  // One long name moves the edge of the plot area for the whole legend, from the 760 that short
  // names leave.
  chart.lines[1].name = "WRN-400-FLEXIBL (user)";
  const ChartModel model = chartModel(chart);
  expectLegendReadable(model);
  EXPECT_LT(model.plotArea.x + model.plotArea.width, 760);
}

TEST(ChartModel, APageAsksForTheLegendBelowAndANarrowPageGetsSmallerText) {
  // The braces give the width, the height of the plot area and whether the legend may stand beside
  // it. Four lines would fit beside, so it is the last value that puts them below.
  const ChartModel wide = chartModel(description(4), {640, 300, false});
  expectLegendReadable(wide);
  EXPECT_GT(wide.legend.front().sampleFrom.y, wide.plotArea.y + wide.plotArea.height);
  const ChartModel narrow = chartModel(description(4), {320, 190, false});
  expectLegendReadable(narrow);
  EXPECT_LT(narrow.frequencyTicks.front().label->size, wide.frequencyTicks.front().label->size);
  EXPECT_LT(narrow.plotArea.x, wide.plotArea.x);
  EXPECT_GT(narrow.legend.back().name.y, narrow.legend.front().name.y) << "wrapped to the width";
}

// The labels a tick keeps, each as the interval it takes along its axis.
std::vector<std::pair<double, double>> labelled(const std::vector<ChartTick>& ticks, bool across) {
  std::vector<std::pair<double, double>> taken;
  for (const ChartTick& tick : ticks) {
    if (!tick.label) continue;
    // A label is centred on its tick. Along the frequency axis it takes half its width each way;
    // up the loss axis the labels are stacked, so half the text size counts instead.
    const double half =
        across ? estimatedTextWidth(tick.label->text, tick.label->size) / 2 : tick.label->size / 2;
    taken.emplace_back(tick.at - half, tick.at + half);
  }
  return taken;
}

TEST(ChartModel, ANarrowChartLabelsFewerTicksDecadesFirstAndNoneRunIntoAnother) {
  ChartDescription chart = description(1);
  chart.fromMhz = 0.5;
  chart.logarithmicLoss = true;
  chart.lines[0].points = {{0.5, 0.12}, {20000, 50}};  // 0.1 to 100 dB: 1, 2 and 5 of each decade
  const ChartModel model =
      chartModel(chart, {.width = 360, .plotHeight = 120, .legendBeside = false});
  // Both axes go through the same checks, and differ in the direction their positions run:
  // rightwards for frequencies, upwards and so falling for losses.
  for (const auto& [ticks, across] :
       {std::pair(&model.frequencyTicks, true), std::pair(&model.lossTicks, false)}) {
    const auto taken = labelled(*ticks, across);
    EXPECT_LT(taken.size(), ticks->size()) << "too many to label them all";
    for (std::size_t i = 1; i < taken.size(); ++i) {
      const bool apart = across ? taken[i].first >= taken[i - 1].second
                                : taken[i].second <= taken[i - 1].first;  // upwards
      EXPECT_TRUE(apart) << "labels " << i - 1 << " and " << i << " run into each other";
    }
    // Only the last frequency label can run over the right edge, being centred on a tick at the
    // end of the range.
    if (across) {
      EXPECT_LE(taken.back().second, model.width);
    }
  }
  std::vector<std::string> decades;
  // With ticks at 1, 2 and 5 of a decade, a label that begins with 1 is a decade; 0.5 begins with
  // 0.
  for (const ChartTick& tick : model.frequencyTicks) {
    if (tick.label && tick.label->text.front() == '1') decades.push_back(tick.label->text);
  }
  EXPECT_EQ(decades, (std::vector<std::string>{"1", "10", "100", "1000", "10000"}));
  // The second model has the default, wider layout: narrowing drops labels and never ticks.
  EXPECT_EQ(model.frequencyTicks.size(), chartModel(chart).frequencyTicks.size())
      << "every grid line stays";
}

TEST(ChartModel, TheJobsFrequencyIsMarkedWhenItIsInTheRange) {
  ChartDescription chart = description(1);
  chart.markerMhz = 10000;
  const ChartModel marked = chartModel(chart);
  // The marker is optional, so the test has to stop here before it is dereferenced.
  ASSERT_TRUE(marked.marker);
  EXPECT_DOUBLE_EQ(marked.marker->x, marked.frequency.position(10000));
  EXPECT_EQ(marked.marker->label.text, "10000 MHz");
  EXPECT_EQ(marked.marker->label.anchor, TextAnchor::End) << "near the right edge, to its left";
  EXPECT_LT(marked.marker->label.x, marked.marker->x);
  // The nearest float is about 1234.56702; the label shows the short decimal. Further from the
  // right edge, the text starts at the line instead of ending there.
  chart.markerMhz = 1234.567f;  // every digit of a job's frequency
  EXPECT_EQ(chartModel(chart).marker->label.text, "1234.567 MHz");
  EXPECT_EQ(chartModel(chart).marker->label.anchor, TextAnchor::Start);
  // The range ends at 20000, so this has no place on the axis; a description without a frequency
  // has no marker either.
  chart.markerMhz = 30000;
  EXPECT_FALSE(chartModel(chart).marker);
  EXPECT_FALSE(chartModel(description(1)).marker);
}

TEST(ChartModel, TheNoteOfAnEmptyChartStandsInThePlotAreaOnlyWhenThereIsNoLine) {
  ChartDescription chart = description(0);
  chart.emptyNote = "Tick cables in the table to draw them";
  const ChartModel empty = chartModel(chart);
  ASSERT_TRUE(empty.emptyNote);
  EXPECT_EQ(empty.emptyNote->anchor, TextAnchor::Middle);
  EXPECT_DOUBLE_EQ(empty.emptyNote->x, empty.plotArea.x + empty.plotArea.width / 2);
  EXPECT_TRUE(empty.legend.empty());
  // The note stays in the description, yet one line is enough to leave it out.
  chart.lines = description(1).lines;
  EXPECT_FALSE(chartModel(chart).emptyNote);
}

TEST(ChartModel, AnUntitledChartIsNamedByItsLoss) {
  ChartDescription chart = description(1);
  // The model still has a title, made from the name of the loss, though no title text is drawn.
  chart.title.clear();
  const ChartModel model = chartModel(chart);
  EXPECT_FALSE(model.titleText);
  EXPECT_EQ(model.title, "Attenuation against frequency");
  EXPECT_LT(model.plotArea.y, chartModel(description(1)).plotArea.y) << "no room kept for it";
}

TEST(ChartModel, ALogarithmicLossAxisSaysSo) {
  ChartDescription chart = description(2);
  chart.logarithmicLoss = true;
  // The losses run from 0.1 to 4 dB, so the axis spans the two decades from 0.1 to 10, and 1 dB
  // stands at half its height.
  const ChartModel model = chartModel(chart);
  EXPECT_EQ(model.lossTitle.text, "Attenuation (dB, logarithmic)");
  EXPECT_EQ(model.loss.low(), 0.1);
  EXPECT_EQ(model.loss.high(), 10);
  EXPECT_DOUBLE_EQ(model.loss.position(1), model.plotArea.y + model.plotArea.height / 2);
}

TEST(ChartModel, TextsCarryNoControlCharacters) {
  ChartDescription chart = description(1);
  // An escape character would reach whatever shows the name, so it is replaced by a backslash, x
  // and two hex digits, in the legend and the line alike. A tab is treated the same way, although
  // it is white space.
  chart.lines[0].name = "BAD\x1b[2J";
  chart.title = "A\ttitle";
  const ChartModel model = chartModel(chart);
  EXPECT_EQ(model.legend[0].name.text, "BAD\\x1b[2J");
  EXPECT_EQ(model.lines[0].name, "BAD\\x1b[2J");
  EXPECT_EQ(model.title, "A\\x09title");
}

}  // namespace
}  // namespace quillons
