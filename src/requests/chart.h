#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "requests/line_styles.h"

// The chart of loss against frequency as a drawing, with no face in it: the tool writes it as SVG
// or hands it to the plot module (PNG, PDF), the page shows its SVG. Every position is in the
// chart's units, one a CSS pixel or a PDF point; a text's y is its baseline.
namespace quillons {

// One cable's line as a face computed it.
struct ChartLine {
  int cable = 0;     // gives the line its style, and names it in the SVG
  std::string name;  // as the legend shows it
  std::vector<std::pair<double, double>> points;  // MHz and dB, by frequency
};

// A range of losses filled between its two edges, such as the lowest and highest loss a link's
// mismatch can give; drawn under the lines, in the colour of line style `cable`.
struct ChartBandPoint {
  double mhz = 0, lowDb = 0, highDb = 0;
};
struct ChartBand {
  int cable = 0;
  std::string name;                    // as the legend shows it
  std::vector<ChartBandPoint> points;  // by frequency
};

// What a chart shows, its numbers already computed.
struct ChartDescription {
  std::string title;     // above the plot area; none when empty
  std::string lossName;  // "Insertion loss" or "Attenuation"
  double fromMhz = 0, toMhz = 0;
  bool logarithmicFrequency = true;
  bool logarithmicLoss = false;  // then every point is above 0 dB
  std::vector<ChartLine> lines;
  std::vector<ChartBand> bands;
  std::optional<double> markerMhz;  // a frequency marked across the plot area (the page's job)
  std::string emptyNote;            // written in the plot area when there is no line
};

// The room a chart takes: its width, and the height of the plot area. The legend stands beside the
// plot area when asked for and when it fits there; otherwise it is wrapped below it, and the
// chart grows by its rows.
struct ChartFrame {
  double width = 960;
  double plotHeight = 480;
  bool legendBeside = true;
};

// A scale between values (MHz or dB) and positions, linear or logarithmic, both ways.
class ChartScale {
 public:
  ChartScale() = default;
  // low is drawn at lowAt and high at highAt; a logarithmic scale needs both values above 0.
  ChartScale(double low, double high, bool logarithmic, double lowAt, double highAt);
  double position(double value) const;
  double value(double position) const;
  double low() const { return low_; }
  double high() const { return high_; }
  bool logarithmic() const { return logarithmic_; }

 private:
  double low_ = 0, high_ = 1;
  bool logarithmic_ = false;
  double lowAt_ = 0, highAt_ = 1;
};

// The loss axis: its ends and the losses that get a grid line and a label. A linear axis starts
// at 0 and ends a little above the highest loss; a logarithmic axis runs between powers of ten
// and marks each decade, and 2 and 5 within it when it spans at most three decades.
struct LossScale {
  double low = 0, high = 1;
  std::vector<double> ticks;
};
LossScale lossScale(double lowestDb, double highestDb, bool logarithmic);

// The frequencies that get a grid line and a label: 1, 2 and 5 of every decade on a logarithmic
// axis (which needs fromMhz above 0), even steps of 1, 2 or 5 times a power of ten on a linear one.
std::vector<double> frequencyTicks(double fromMhz, double toMhz, bool logarithmic);

// A tick's label: the shortest decimal of its value to the precision of the axis (0.3, not
// 0.30000000000000004; 20000, not 2e+04).
std::string tickLabel(double value);

struct ChartPoint {
  double x = 0, y = 0;
};

enum class TextAnchor { Start, Middle, End };

struct ChartText {
  std::string text;
  double x = 0, y = 0;
  double size = 12;
  TextAnchor anchor = TextAnchor::Start;
  bool upright = false;  // turned a quarter anticlockwise about (x, y), to read upwards
  bool bold = false;
};

struct ChartTick {
  double value = 0;  // MHz or dB
  double at = 0;     // x or y of its grid line
  // None where it would run into another tick's: a narrow chart keeps its grid and labels fewer
  // lines, decades first.
  std::optional<ChartText> label;
};

struct ChartRect {
  double x = 0, y = 0, width = 0, height = 0;
};

struct DrawnLine {
  int cable = 0;
  std::string name;
  LineStyle style;
  std::vector<std::pair<double, double>> values;  // MHz and dB, as described
  std::vector<ChartPoint> points;                 // where they are drawn
};

// A band laid out: its upper edge from the lowest frequency up, its lower edge the same way; the
// filled outline runs along the upper edge and back along the lower one.
struct DrawnBand {
  int cable = 0;
  std::string name;
  LineStyle style;
  std::vector<ChartBandPoint> values;  // as described
  std::vector<ChartPoint> upper, lower;
};

struct LegendEntry {
  int cable = 0;
  LineStyle style;
  ChartPoint sampleFrom, sampleTo;  // a sample of the line, long enough for a whole dash period
  ChartText name;
  bool band =
      false;  // a band's sample: a filled bar along the sample's line, bandSampleHeight high
};

inline constexpr double bandSampleHeight = 10;
// How much of a band's colour covers what is under it.
inline constexpr double bandOpacity = 0.25;

struct FrequencyMarker {
  double mhz = 0;
  double x = 0;
  ChartText label;
};

// The chart laid out: everything a writer draws, in the order it is drawn (background, grid and
// tick labels, the plot area's frame, axis titles and title, the marker, the bands, the lines, the
// legend: the lines' entries, then the bands').
struct ChartModel {
  double width = 0, height = 0;
  std::string title;  // also the document's title
  ChartRect plotArea;
  ChartScale frequency;  // MHz to x
  ChartScale loss;       // dB to y
  std::vector<ChartTick> frequencyTicks, lossTicks;
  ChartText frequencyTitle, lossTitle;
  std::optional<ChartText> titleText;
  std::optional<FrequencyMarker> marker;
  std::vector<DrawnBand> bands;
  std::vector<DrawnLine> lines;
  std::vector<LegendEntry> legend;
  std::optional<ChartText> emptyNote;
  double lineWidth = 1.5;  // of the data lines and their samples; the frame and grid are thinner
};

ChartModel chartModel(const ChartDescription& description, const ChartFrame& frame = {});

// How wide a text is taken to be, the chart's font unknown: 0.6 of its size per character.
double estimatedTextWidth(const std::string& text, double size);

}  // namespace quillons
