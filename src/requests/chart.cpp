/*
 * Turns a chart description and a frame size into a model with every line, band, tick, label and
 * legend entry at its final position, y growing downwards. chartModel first settles the margins
 * and the legend's side, because they fix the plot area; the scales then map MHz and dB onto that
 * area, and ticks, marker, bands and lines are placed through the scales. The legend is read back
 * from the placed lines and bands, so it comes after them, and the height comes last. Text widths
 * are estimates, shared by legend, tick labels and marker.
 */
#include "requests/chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/text_services.h"

namespace quillons {
namespace {

constexpr double legendRow = 18;     // 25 entries fit beside a plot area 480 high
constexpr double legendSample = 48;  // long enough for a whole period of every dash pattern
constexpr double legendGap = 6;      // between a sample and its name
constexpr double legendColumnGap = 18;
// The least width kept to the right of the plot area when the legend stands there, however short
// the names are.
constexpr double besideLegendLeast = 200;

// Sizes of a chart at least this wide; a narrower one (a phone) takes smaller ones.
constexpr double smallWidth = 480;

// left and top are margins before the plot area; bottom is the space under it, down to a legend
// below or to the chart's end.
struct Layout {
  double tickSize, axisTitleSize, titleSize;
  double left, top, bottom;
  double tickBelow, axisTitleBelow;  // baselines under the plot area
  double lossTitleAt;                // the upright loss title's baseline
};

Layout layoutOf(const ChartFrame& frame, bool titled) {
  // The values follow the order of Layout's fields, so a field added or moved there must be moved
  // in both lines. A title adds to the top margin alone: 50 instead of 20 on a wide chart.
  if (frame.width < smallWidth) return {11, 12, 13, 56, titled ? 40.0 : 16.0, 56, 16, 38, 14};
  return {12, 14, 15, 80, titled ? 50.0 : 20.0, 70, 18, 45, 25};
}

// The smallest 1, 2, 5 or 10 times a power of ten that is at least a sixth of the span, so about
// six steps at most cover it. A span of 100 gives rough 16.7 and power 10, hence a step of 20. A
// span of zero, below zero or NaN gives 1.
double niceStep(double span) {
  if (!(span > 0)) return 1;
  const double rough = span / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  // Reached only if rounding in the logarithm leaves even ten times the power below rough.
  return 10 * power;
}

// The count-th step, as the double nearest its decimal: step times count would leave 0.1 * 3 as
// 0.30000000000000004.
double stepValue(double step, double count) {
  // Relies on niceStep's steps having one significant digit, so the step's decade tells the
  // decimals needed. Step 0.2 has 1 decimal and scale 10: its third step is round(6.000...) / 10 =
  // 0.6. Steps of 1 and more take no decimals.
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
  const double scale = std::pow(10.0, decimals);
  return std::round(count * step * scale) / scale;
}

// Counts code points, not bytes, so that an accented letter of two bytes is as wide as a plain one
// in the estimates.
std::size_t characterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xc0) != 0x80;  // not a UTF-8 continuation byte
  }));
}

// What the legend names, in its order: the lines, then the bands.
struct Named {
  int cable;
  LineStyle style;
  std::string name;
  bool band;
};
std::vector<Named> legendItems(const ChartModel& model) {
  std::vector<Named> items;
  for (const DrawnLine& line : model.lines)
    items.push_back({line.cable, line.style, line.name, false});
  for (const DrawnBand& band : model.bands)
    items.push_back({band.cable, band.style, band.name, true});
  return items;
}

// The sample is a level stroke 4 above the baseline, about the middle of the letters, and the name
// starts 54 to the right of the sample's start.
LegendEntry legendEntry(const Named& item, double x, double baseline, double size) {
  return {item.cable,
          item.style,
          {x, baseline - 4},
          {x + legendSample, baseline - 4},
          {item.name, x + legendSample + legendGap, baseline, size},
          item.band};
}

void placeLegendBeside(ChartModel& model, double size, double top, double right) {
  // The plot area ends at width - right, so the legend starts 12 beyond it. chartModel must pass
  // the same right margin that it used for the plot area.
  const double from = model.width - right + 12;
  const std::vector<Named> items = legendItems(model);
  for (std::size_t i = 0; i < items.size(); ++i)
    model.legend.push_back(
        legendEntry(items[i], from, top + 10 + static_cast<double>(i) * legendRow, size));
}

// Columns under the plot area from its left edge, as wide as the longest name, filled row by
// row; returns the height the rows take.
double placeLegendBelow(ChartModel& model, double size, double top, double right) {
  const std::vector<Named> items = legendItems(model);
  // Without this return an empty legend would have 0 rows, and the unsigned rows - 1 below would
  // wrap to a huge height.
  if (items.empty()) return 0;
  double longest = 0;
  for (const Named& item : items) longest = std::max(longest, estimatedTextWidth(item.name, size));
  const double column = legendSample + legendGap + longest + legendColumnGap;
  // The last column needs no gap after it, so one gap is added to the room. Names 78 wide make
  // columns of 150; a plot area 480 wide then has room 498, which holds 3.
  const double room = model.width - right - model.plotArea.x + legendColumnGap;
  // At least one column, even when the longest name is wider than the room: the loop and the row
  // count divide by this number.
  const auto columns = static_cast<std::size_t>(std::max(1.0, std::floor(room / column)));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double x = model.plotArea.x + static_cast<double>(i % columns) * column;
    const double baseline = top + size + static_cast<double>(i / columns) * legendRow;
    model.legend.push_back(legendEntry(items[i], x, baseline, size));
  }
  // Rounds up, so a part-filled row counts: 7 items in 3 columns take 3 rows, and the height is
  // size + 2 * 18 + 10.
  const auto rows = (items.size() + columns - 1) / columns;
  return size + static_cast<double>(rows - 1) * legendRow + 10;
}

// Decades first, then fives, then the rest: the order in which ticks get their labels.
int labelRank(double value) {
  // Zero, the start of a linear loss axis, has no logarithm and ranks with the decades, so its
  // label is among the first placed.
  if (!(value > 0)) return 0;
  // The small addend keeps a power of ten whose logarithm falls just short of a whole number in
  // its own decade. 500 has mantissa 5 and rank 1, 200 has mantissa 2 and rank 2.
  const double mantissa = value / std::pow(10.0, std::floor(std::log10(value) + 1e-9));
  if (std::abs(mantissa - 1) < 1e-6) return 0;
  return std::abs(mantissa - 5) < 1e-6 ? 1 : 2;
}

// Takes away the labels that would run into a label of a higher rank or of an earlier tick, or
// out of the chart. A label's extent along its axis: its estimated width across, its size up.
void thinLabels(std::vector<ChartTick>& ticks, bool across, double chartWidth) {
  // Indexes are sorted instead of the ticks, which stay in axis order; the stable sort lets the
  // earlier tick win within a rank.
  std::vector<std::size_t> order(ticks.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return labelRank(ticks[a].value) < labelRank(ticks[b].value);
  });
  std::vector<std::pair<double, double>> taken;
  for (std::size_t index : order) {
    ChartTick& tick = ticks[index];
    // Every tick must still hold its label on entry, as it is read here without a test. The
    // additions of 4 and 1 keep a gap between neighbours.
    const double half = across ? estimatedTextWidth(tick.label->text, tick.label->size) / 2 + 4
                               : tick.label->size / 2 + 1;
    const double from = tick.at - half, to = tick.at + half;
    const bool clear = std::none_of(taken.begin(), taken.end(), [&](const auto& other) {
      return from < other.second && other.first < to;
    });
    if (clear && (!across || (from >= 0 && to <= chartWidth))) {
      taken.emplace_back(from, to);
    } else {
      // Only the label goes; the tick keeps its value and position.
      tick.label.reset();
    }
  }
}

}  // namespace

ChartScale::ChartScale(double low, double high, bool logarithmic, double lowAt, double highAt)
    : low_(low), high_(high), logarithmic_(logarithmic), lowAt_(lowAt), highAt_(highAt) {}

// Does not clamp: a value outside low to high lands outside the two positions. lowAt may be the
// larger one, as for the loss axis. On a logarithmic scale from 1 to 100 over positions 0 to 200,
// the value 10 has share 0.5 and lands at 100. low and high must differ, and both be above zero
// when logarithmic.
double ChartScale::position(double value) const {
  const double share = logarithmic_ ? std::log(value / low_) / std::log(high_ / low_)
                                    : (value - low_) / (high_ - low_);
  return lowAt_ + share * (highAt_ - lowAt_);
}

// The inverse of position: on that same scale, position 100 gives 1 * 100^0.5 = 10. The two end
// positions must differ.
double ChartScale::value(double position) const {
  const double share = (position - lowAt_) / (highAt_ - lowAt_);
  return logarithmic_ ? low_ * std::pow(high_ / low_, share) : low_ + share * (high_ - low_);
}

LossScale lossScale(double lowestDb, double highestDb, bool logarithmic) {
  LossScale scale;
  if (!logarithmic) {
    // Leaves 5% above the highest loss. A highest of 10 gives 10.5, a step of 2 and ticks from 0
    // to 10. With nothing above zero the axis runs to 1, so it never has zero length.
    scale.high = highestDb > 0 ? highestDb * 1.05 : 1;
    const double step = niceStep(scale.high);
    for (int i = 0; stepValue(step, i) <= scale.high + 1e-9; ++i)
      scale.ticks.push_back(stepValue(step, i));
    return scale;
  }
  // Decades by their exponents, so that every tick is the double nearest its decimal (0.01).
  // A shown 0.01 is the float just below it: a little slack keeps it on its own decade.
  constexpr double slack = 1e-6;
  const int first = lowestDb > 0 ? static_cast<int>(std::floor(std::log10(lowestDb) + slack)) : -2;
  // At least one decade above first, since equal ends would make ChartScale divide by log 1 = 0.
  // Losses from 0.3 to 8 give exponents -1 and 1, an axis from 0.1 to 10.
  const int last = std::max(
      first + 1, highestDb > 0 ? static_cast<int>(std::ceil(std::log10(highestDb) - slack)) : 0);
  scale.low = std::pow(10.0, first);
  scale.high = std::pow(10.0, last);
  for (int decade = first; decade <= last; ++decade) {
    scale.ticks.push_back(std::pow(10.0, decade));
    // The 2 and 5 ticks are added only over three decades or fewer, and not in the last one, where
    // they would lie beyond the top of the axis.
    if (last - first > 3 || decade == last) continue;
    for (double factor : {2.0, 5.0}) scale.ticks.push_back(factor * std::pow(10.0, decade));
  }
  std::sort(scale.ticks.begin(), scale.ticks.end());
  return scale;
}

std::vector<double> frequencyTicks(double fromMhz, double toMhz, bool logarithmic) {
  std::vector<double> ticks;
  if (logarithmic) {
    if (!(fromMhz > 0)) return ticks;
    // Starts at the decade at or below fromMhz, so the range test drops its early multiples: from
    // 30 to 3000, the 10 and 20 go and the ticks are 50, 100, 200, 500, 1000 and 2000.
    for (int decade = static_cast<int>(std::floor(std::log10(fromMhz)));
         std::pow(10.0, decade) <= toMhz; ++decade) {
      for (double factor : {1.0, 2.0, 5.0}) {
        const double mhz = factor * std::pow(10.0, decade);
        if (mhz >= fromMhz && mhz <= toMhz) ticks.push_back(mhz);
      }
    }
    return ticks;
  }
  const double step = niceStep(toMhz - fromMhz);
  // The first multiple of the step at or above fromMhz; the slack keeps a start that is itself a
  // multiple from being rounded past. From 30 to 3000 the step is 500 and the ticks run from 500
  // to 3000.
  for (double count = std::ceil(fromMhz / step - 1e-9); stepValue(step, count) <= toMhz + 1e-9;
       ++count)
    ticks.push_back(stepValue(step, count));
  return ticks;
}

// Six significant digits without trailing zeros: 0.01 stays "0.01", but 1000000 becomes "1e+06".
std::string tickLabel(double value) {
  return fmt::format("{:.6g}", value);
}

// Takes each character as 0.6 of the font size, with no font consulted: 10 characters at size 12
// count as 72.
double estimatedTextWidth(const std::string& text, double size) {
  return 0.6 * size * static_cast<double>(characterCount(text));
}

ChartModel chartModel(const ChartDescription& given, const ChartFrame& frame) {
  // Names come from users' catalogues: every writer gets them with nothing that could drive a
  // terminal or break a document, as the tool's messages show them.
  ChartDescription description = given;
  for (std::string* text : {&description.title, &description.lossName, &description.emptyNote})
    *text = escapeControlCharacters(*text);
  for (ChartLine& line : description.lines) line.name = escapeControlCharacters(line.name);
  for (ChartBand& band : description.bands) band.name = escapeControlCharacters(band.name);
  const Layout layout = layoutOf(frame, !description.title.empty());
  ChartModel model;
  model.width = frame.width;
  // The model has a title even when none is given, while titleText, the one placed on the chart,
  // is set only for a given title.
  model.title =
      description.title.empty() ? description.lossName + " against frequency" : description.title;

  double longestName = 0;
  for (const ChartLine& line : description.lines)
    longestName = std::max(longestName, estimatedTextWidth(line.name, layout.tickSize));
  for (const ChartBand& band : description.bands)
    longestName = std::max(longestName, estimatedTextWidth(band.name, layout.tickSize));
  // Margin, sample, gap, longest name and margin: a name of 20 characters at size 12 takes 144, so
  // 222 in all.
  const double besideRight =
      std::max(besideLegendLeast, 12 + legendSample + legendGap + longestName + 12);
  const double rows = static_cast<double>(description.lines.size() + description.bands.size());
  // Decided before the plot area, whose width depends on it. The legend goes beside only if it
  // takes no more than 40% of the chart's width and its last baseline stays within the plot
  // height; otherwise it goes below.
  const bool beside = frame.legendBeside && rows > 0 && besideRight <= 0.4 * frame.width &&
                      10 + (rows - 1) * legendRow <= frame.plotHeight;
  const double right = beside ? besideRight : frame.width < smallWidth ? 12 : 24;
  model.plotArea = {layout.left, layout.top, frame.width - layout.left - right, frame.plotHeight};
  const ChartRect& area = model.plotArea;
  const double areaBottom = area.y + area.height;

  double lowest = 0, highest = 0;
  bool first = true;
  // lowest starts from the first value, not from 0, which would pull the bottom of a logarithmic
  // axis down; highest may start at 0 because lossScale has its own case for that.
  const auto take = [&](double db) {
    lowest = first ? db : std::min(lowest, db);
    highest = std::max(highest, db);
    first = false;
  };
  for (const ChartLine& line : description.lines) {
    for (const auto& point : line.points) take(point.second);
  }
  for (const ChartBand& band : description.bands) {
    for (const ChartBandPoint& point : band.points) {
      take(point.lowDb);
      take(point.highDb);
    }
  }
  const LossScale loss = lossScale(lowest, highest, description.logarithmicLoss);
  // A single frequency is widened by 1%, 100 becoming 100 to 101, so that the scale has a length
  // to divide by.
  const double toMhz =
      description.toMhz == description.fromMhz ? description.fromMhz * 1.01 : description.toMhz;
  model.frequency = ChartScale(description.fromMhz, toMhz, description.logarithmicFrequency, area.x,
                               area.x + area.width);
  // The bottom edge comes first because y grows downwards: the lowest loss belongs at the larger
  // y.
  model.loss = ChartScale(loss.low, loss.high, description.logarithmicLoss, areaBottom, area.y);

  for (double mhz : frequencyTicks(description.fromMhz, toMhz, description.logarithmicFrequency)) {
    const double x = model.frequency.position(mhz);
    model.frequencyTicks.push_back({mhz, x,
                                    ChartText{tickLabel(mhz), x, areaBottom + layout.tickBelow,
                                              layout.tickSize, TextAnchor::Middle}});
  }
  for (double db : loss.ticks) {
    const double y = model.loss.position(db);
    model.lossTicks.push_back(
        {db, y, ChartText{tickLabel(db), area.x - 8, y + 4, layout.tickSize, TextAnchor::End}});
  }
  // Runs once all ticks of an axis are placed and labelled, since which labels survive depends on
  // the others.
  thinLabels(model.frequencyTicks, true, model.width);
  thinLabels(model.lossTicks, false, model.width);
  model.frequencyTitle = {"Frequency (MHz)", area.x + area.width / 2,
                          areaBottom + layout.axisTitleBelow, layout.axisTitleSize,
                          TextAnchor::Middle};
  model.lossTitle = {
      description.lossName + (description.logarithmicLoss ? " (dB, logarithmic)" : " (dB)"),
      layout.lossTitleAt,
      area.y + area.height / 2,
      layout.axisTitleSize,
      TextAnchor::Middle,
      true};
  if (!description.title.empty())
    model.titleText = ChartText{description.title, area.x, layout.top - 20, layout.titleSize};

  // A marker outside the plotted range is left out altogether; one exactly at either end is kept.
  if (description.markerMhz && *description.markerMhz >= description.fromMhz &&
      *description.markerMhz <= toMhz) {
    const double mhz = *description.markerMhz, x = model.frequency.position(mhz);
    const std::string label = fmt::format("{:.7g} MHz", mhz);
    // To the right of its line, or to the left where it would not fit there.
    const bool nearEnd = x + 5 + estimatedTextWidth(label, layout.tickSize) > area.x + area.width;
    model.marker = FrequencyMarker{
        mhz,
        x,
        {label, nearEnd ? x - 5 : x + 5, area.y + layout.tickSize + 2, layout.tickSize,
         nearEnd ? TextAnchor::End : TextAnchor::Start, false, true}};
  }

  for (const ChartBand& band : description.bands) {
    // The style comes from the cable number alone, so a cable's band and line share it. The points
    // stay in MHz and dB beside the outlines, which are in chart positions.
    DrawnBand drawn{band.cable, band.name, lineStyleOf(band.cable), band.points, {}, {}};
    for (const ChartBandPoint& point : band.points) {
      const double x = model.frequency.position(point.mhz);
      drawn.upper.push_back({x, model.loss.position(point.highDb)});
      drawn.lower.push_back({x, model.loss.position(point.lowDb)});
    }
    model.bands.push_back(std::move(drawn));
  }
  for (const ChartLine& line : description.lines) {
    DrawnLine drawn{line.cable, line.name, lineStyleOf(line.cable), line.points, {}};
    for (const auto& [mhz, db] : line.points)
      drawn.points.push_back({model.frequency.position(mhz), model.loss.position(db)});
    model.lines.push_back(std::move(drawn));
  }
  // Stays 0 for a legend beside, which lies within the plot area's height. Both placements read
  // model.lines and model.bands, so the loops above must have run.
  double legendHeight = 0;
  if (beside) {
    placeLegendBeside(model, layout.tickSize, area.y, right);
  } else {
    legendHeight = placeLegendBelow(model, layout.tickSize, areaBottom + layout.bottom, right);
  }
  if (description.lines.empty() && description.bands.empty() && !description.emptyNote.empty()) {
    model.emptyNote = ChartText{description.emptyNote, area.x + area.width / 2,
                                area.y + area.height / 2, layout.tickSize + 1, TextAnchor::Middle};
  }
  // Known only now, since a legend below sets its own height. Without one, a titled wide chart 480
  // high in the plot comes to 50 + 480 + 70 = 600.
  model.height = areaBottom + layout.bottom + legendHeight;
  return model;
}

}  // namespace quillons
