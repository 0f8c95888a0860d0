// The chart as SVG: well formed whatever the names, its words as real text, its parts found by
// class, its colours those of the palette asked for.
#include "requests/chart_svg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "requests/chart_palette.h"
#include "requests/line_styles.h"
#include "testing/svg_elements.h"

namespace quillons {
namespace {

// The chart most tests start from. The first line holds floats widened to double and the second
// holds doubles such as 0.04, so both ways of printing a value are covered. Cables 1 and 26 are 25
// apart, the number of line colours, and so share a colour. Keep the word "band" out of the title
// and names: a test below searches the whole SVG for it.
ChartDescription twoLines() {
  ChartDescription chart;
  chart.title = "Insertion loss of TAVRIN cables, 50 ft long";
  chart.lossName = "Insertion loss";
  chart.fromMhz = 0.5;
  chart.toMhz = 20000;
  chart.lines = {{1, "SQ10P-50", {{0.5f, 0.05f}, {2400, 4.92f}, {6000, 8.11f}}},
                 {26, "WRN-400 (user)", {{0.5, 0.04}, {2400, 3.5}}}};
  return chart;
}

// As xmllint reads it from its standard input.
bool wellFormed(const std::string& svg) {
  // The messages are thrown away and just the exit status counts. Where xmllint is not installed
  // the shell itself fails, so the function returns false and the tests that need it fail instead
  // of being skipped.
  FILE* lint = ::popen("xmllint --noout - 2>/dev/null", "w");
  if (lint == nullptr) return false;
  // The result is kept and not returned at once, because the pipe must be closed in either case to
  // end the input and collect the child's status.
  const bool sent = std::fwrite(svg.data(), 1, svg.size(), lint) == svg.size();
  return ::pclose(lint) == 0 && sent;
}

using testing_svg::elements;

// The content of every <text> of this class.
std::vector<std::string> texts(const std::string& svg, const std::string& className) {
  std::vector<std::string> found;
  // Relies on the class being the first attribute and matches it whole, so "axis-title" alone
  // would not find "axis-title loss-title". The content may be read up to the next "<" because a
  // "<" in a text is written as an entity; what is returned is still escaped. The regex has a name
  // since the iterator refers to it throughout the loop.
  const std::regex text("<text class=\"" + className + "\"[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
       ++it)
    found.push_back((*it)[1]);
  return found;
}

// Compares the words in the SVG with the description and with the model's own labels.
TEST(ChartSvg, EveryWordIsRealText) {
  const ChartModel model = chartModel(twoLines());
  const std::string svg = chartSvg(model, chartPalette(ChartScheme::Light));
  ASSERT_TRUE(wellFormed(svg)) << svg;
  // Searching backwards from position 0 can match at the start alone, so this tests a prefix.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("<title>Insertion loss of TAVRIN cables, 50 ft long</title>"),
            std::string::npos);
  EXPECT_NE(svg.find("<desc>2 lines: SQ10P-50, WRN-400 (user).</desc>"), std::string::npos);
  EXPECT_EQ(texts(svg, "chart-title"),
            std::vector<std::string>{"Insertion loss of TAVRIN cables, 50 ft long"});
  EXPECT_EQ(texts(svg, "axis-title frequency-title"), std::vector<std::string>{"Frequency (MHz)"});
  EXPECT_EQ(texts(svg, "axis-title loss-title"), std::vector<std::string>{"Insertion loss (dB)"});
  EXPECT_EQ(texts(svg, "legend-name"), (std::vector<std::string>{"SQ10P-50", "WRN-400 (user)"}));
  // The expected labels come from the model because a tick may have no label; such ticks must not
  // leave a text behind.
  std::vector<std::string> frequencies;
  for (const ChartTick& tick : model.frequencyTicks) {
    if (tick.label) frequencies.push_back(tick.label->text);
  }
  EXPECT_EQ(texts(svg, "frequency-tick"), frequencies);
  // Here every loss tick is expected to carry a label, so the plain counts must agree.
  EXPECT_EQ(texts(svg, "loss-tick").size(), model.lossTicks.size());
  // Guards the comparison above against passing with two empty or nearly empty lists.
  EXPECT_GT(frequencies.size(), 5u);
  EXPECT_EQ(svg.find("<path d="), std::string::npos) << "no letter drawn as a path";
}

// Follows both cables from the description to the path and on to the legend sample.
TEST(ChartSvg, EachLineCarriesItsCableItsValuesAndItsStyle) {
  const ChartModel model = chartModel(twoLines());
  const ChartPalette& palette = chartPalette(ChartScheme::Light);
  const std::string svg = chartSvg(model, palette);
  const auto lines = elements(svg, "path", "line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].at("data-cable"), "1");
  EXPECT_EQ(lines[0].at("data-name"), "SQ10P-50");
  // 0.05f, 4.92f and 8.11f must come out as typed; printed as doubles they would show the digits
  // added by widening.
  EXPECT_EQ(lines[0].at("data-points"), "0.5,0.05 2400,4.92 6000,8.11") << "the floats' decimals";
  EXPECT_EQ(lines[1].at("data-points"), "0.5,0.04 2400,3.5");
  EXPECT_EQ(lines[0].at("stroke"), hexColour(palette.lines[lineStyleOf(1).colour]));
  EXPECT_EQ(lines[0].count("stroke-dasharray"), 0u) << "cable 1 is solid";
  // The colours repeat after 25 cables, so cable 26 can be told from cable 1 by its dashes alone.
  EXPECT_EQ(lines[1].at("stroke"), lines[0].at("stroke")) << "cable 26 takes cable 1's colour";
  EXPECT_EQ(lines[1].at("stroke-dasharray"), "10 3") << "with a dash pattern of its own";
  // The first point lies at 0.5 MHz, the low end of the axis, so the path starts on the plot
  // area's left edge at x = 80. The space in the expected text rules out 80.5 or 800. A change to
  // the left margin has to be repeated here.
  EXPECT_EQ(lines[0].at("d").substr(0, 4), "M80 ");

  const auto samples = elements(svg, "line", "sample");
  ASSERT_EQ(samples.size(), 2u);
  // The counts are 0 or 1, so this checks that a sample is dashed exactly when its line is; the
  // dash lengths themselves are not compared.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(samples[i].at("stroke"), lines[i].at("stroke"));
    EXPECT_EQ(samples[i].count("stroke-dasharray"), lines[i].count("stroke-dasharray"));
  }
  EXPECT_NE(svg.find("<g class=\"legend-entry\" data-cable=\"26\">"), std::string::npos);
}

// Checks what a page needs to turn a pointer position into a frequency: the scale's kind and ends
// on the root, and the rectangle they belong to.
TEST(ChartSvg, TheRootCarriesTheScalesAndThePlotAreaIsTheirRectangle) {
  ChartDescription chart = twoLines();
  chart.logarithmicLoss = true;
  // 640 wide, a plot area 300 high, and the legend below it.
  const ChartModel model = chartModel(chart, {640, 300, false});
  const std::string svg = chartSvg(model, chartPalette(ChartScheme::Light));
  std::smatch root;
  ASSERT_TRUE(std::regex_search(svg, root, std::regex("<svg [^>]*>")));
  const std::string tag = root.str();
  // The losses run from 0.04 to 8.11 dB, so the logarithmic axis widens to the powers of ten
  // around them, 0.01 and 10. The viewBox is matched up to its width because the height depends on
  // the rows of the legend.
  for (const char* part :
       {R"(data-frequency-scale="log")", R"(data-from-mhz="0.5")", R"(data-to-mhz="20000")",
        R"(data-loss-scale="log")", R"(data-loss-low="0.01")", R"(data-loss-high="10")",
        R"(role="img")", R"(width="640")", R"(viewBox="0 0 640 )"})
    EXPECT_NE(tag.find(part), std::string::npos) << part << " in " << tag;
  const auto area = elements(svg, "rect", "plot-area");
  ASSERT_EQ(area.size(), 1u);
  // A pointer at the plot area's middle is at the geometric mean of its frequencies.
  const double left = std::stod(area[0].at("x")), width = std::stod(area[0].at("width"));
  // The axis is logarithmic, so its middle is the square root of 0.5 times 20000, which is 100
  // MHz; a linear axis would give about 10000.
  EXPECT_NEAR(model.frequency.value(left + width / 2), 100, 1e-6);
}

// Looks for dark colours where they belong and for the light text colour where it must not be,
// which would catch a colour fixed in the writer.
TEST(ChartSvg, ThePaletteAskedForGivesEveryColour) {
  const ChartModel model = chartModel(twoLines());
  const ChartPalette& dark = chartPalette(ChartScheme::Dark);
  const std::string svg = chartSvg(model, dark);
  const auto background = elements(svg, "rect", "background");
  ASSERT_EQ(background.size(), 1u);
  EXPECT_EQ(background[0].at("fill"), hexColour(dark.background));
  // Cable 1 takes the palette's first line colour.
  EXPECT_EQ(elements(svg, "path", "line")[0].at("stroke"), hexColour(dark.lines[0]));
  EXPECT_NE(svg.find("class=\"legend-name\" x=\""), std::string::npos);
  EXPECT_EQ(svg.find(hexColour(chartPalette(ChartScheme::Light).text)), std::string::npos)
      << "no colour of the light palette";
}

// Puts markup and unprintable bytes into the title and a name, which reach the SVG as element
// content and as attribute values.
TEST(ChartSvg, NamesFromAUsersCatalogueCannotBreakTheDocument) {
  ChartDescription chart = twoLines();
  chart.title = "Loss of <A & B's> \"cables\"";
  // The name tries to close its own element and open a script, then adds a control character and a
  // byte that is never valid in UTF-8.
  chart.lines[1].name = "</text><script>x</script>\x01\xff";
  const std::string svg = chartSvg(chartModel(chart), chartPalette(ChartScheme::Light));
  // A bare ampersand must be refused. This shows that a true result on the next line comes from a
  // check that can also say no.
  ASSERT_FALSE(wellFormed("<svg><text>A & B</text></svg>")) << "the check itself";
  ASSERT_TRUE(wellFormed(svg)) << svg;
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(texts(svg, "chart-title"),
            std::vector<std::string>{"Loss of &lt;A &amp; B&#39;s&gt; &quot;cables&quot;"});
  // The helper returns the attribute as written, so entities are expected here. The doubled
  // backslashes stand for single ones: the SVG holds the four visible characters \x01, not the
  // byte.
  EXPECT_EQ(elements(svg, "path", "line")[1].at("data-name"),
            "&lt;/text&gt;&lt;script&gt;x&lt;/script&gt;\\x01\\xff");
}

// Covers both options: the default without a pointer layer, then a page's SVG without the
// declaration and with the layer.
TEST(ChartSvg, AnSvgForAPageHasNoDeclarationAndMayTakeThePointer) {
  const ChartModel model = chartModel(twoLines(), {640, 300, false});
  const std::string plain = chartSvg(model, chartPalette(ChartScheme::Light));
  EXPECT_EQ(plain.find("class=\"hit\""), std::string::npos);
  const std::string page =
      chartSvg(model, chartPalette(ChartScheme::Light), {.document = false, .pointerLayer = true});
  EXPECT_EQ(page.rfind("<svg ", 0), 0u);
  EXPECT_TRUE(wellFormed(page));
  const auto hit = elements(page, "rect", "hit");
  ASSERT_EQ(hit.size(), 1u);
  // The whole attribute map is compared, so a missing or an added attribute fails too. The
  // expected position and size are read from the plot area in the same SVG, which ties the two
  // rectangles together without fixing any layout number.
  EXPECT_EQ(hit[0], (std::map<std::string, std::string>{
                        {"class", "hit"},
                        {"x", elements(page, "rect", "plot-area")[0].at("x")},
                        {"y", elements(page, "rect", "plot-area")[0].at("y")},
                        {"width", elements(page, "rect", "plot-area")[0].at("width")},
                        {"height", elements(page, "rect", "plot-area")[0].at("height")},
                        {"fill", "transparent"}}));
  EXPECT_NE(page.find("<g class=\"pointer\"></g>"), std::string::npos);
}

// Draws one chart with a marker, then the same chart with its lines removed and a note set.
TEST(ChartSvg, TheJobsFrequencyAndTheEmptyNoteAreTheirOwnParts) {
  ChartDescription chart = twoLines();
  chart.markerMhz = 2400;
  const std::string marked = chartSvg(chartModel(chart), chartPalette(ChartScheme::Light));
  const auto marker = elements(marked, "line", "job-frequency");
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].at("data-mhz"), "2400");
  EXPECT_EQ(texts(marked, "job-label"), std::vector<std::string>{"2400 MHz"});
  // The marker stays set, so the second SVG also covers a marker in a chart without lines. Lines
  // and bands must both be empty for the description to say that no line is drawn.
  chart.lines.clear();
  chart.emptyNote = "Tick cables in the table to draw them";
  const std::string empty = chartSvg(chartModel(chart), chartPalette(ChartScheme::Light));
  EXPECT_EQ(texts(empty, "empty-note"), std::vector<std::string>{chart.emptyNote});
  EXPECT_NE(empty.find("<desc>No line is drawn.</desc>"), std::string::npos);
  EXPECT_TRUE(wellFormed(empty));
}

// "x,y x,y ..." as numbers.
std::vector<ChartPoint> outlinePoints(const std::string& text) {
  // Reading with >> splits the text at its spaces, and each piece is then cut at its comma; the
  // input must be pairs in that form, as bandPolygon writes them.
  std::vector<ChartPoint> points;
  std::istringstream in(text);
  for (std::string pair; in >> pair;) {
    const std::size_t comma = pair.find(',');
    points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  return points;
}

// A band is one filled outline under the lines: along its upper edge at each of its frequencies,
// then back along its lower edge, each point where the chart's scales put its losses; its legend
// entry is a filled sample in its colour, after the lines' entries.
TEST(ChartSvg, ABandIsFilledBetweenItsTwoEdges) {
  ChartDescription chart = twoLines();
  // Each point is a frequency, its lowest and its highest loss. The top value, 9.9 dB, lies above
  // the 8.11 dB of the highest line, so the loss axis has to take the band into account to hold
  // it.
  chart.bands = {
      {2, "Range with the mismatch", {{0.5, 0.02, 0.09}, {2400, 4.5, 5.4}, {6000, 7.8, 9.9}}}};
  const ChartModel model = chartModel(chart);
  const ChartPalette& palette = chartPalette(ChartScheme::Light);
  const std::string svg = chartSvg(model, palette);
  ASSERT_TRUE(wellFormed(svg)) << svg;
  EXPECT_NE(svg.find("<desc>2 lines and 1 band: SQ10P-50, WRN-400 (user), Range with the "
                     "mismatch.</desc>"),
            std::string::npos);
  // The highest edge sets the loss axis.
  EXPECT_GE(model.loss.high(), 9.9);

  const auto bands = elements(svg, "polygon", "band");
  ASSERT_EQ(bands.size(), 1u) << svg;
  EXPECT_EQ(bands[0].at("data-points"), "0.5,0.02,0.09 2400,4.5,5.4 6000,7.8,9.9");
  EXPECT_EQ(bands[0].at("fill"), hexColour(palette.lines[lineStyleOf(2).colour]));
  const std::vector<ChartPoint> outline = outlinePoints(bands[0].at("points"));
  // Three frequencies on two edges make six vertices.
  ASSERT_EQ(outline.size(), 6u);
  const auto& points = chart.bands[0].points;
  // The outline returns along the lower edge, so the lower point of frequency i is counted from
  // the end: vertices 0 and 5 belong to 0.5 MHz, 1 and 4 to 2400, 2 and 3 to 6000.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ChartPoint& upper = outline[i];
    const ChartPoint& lower = outline[outline.size() - 1 - i];
    // The SVG rounds positions to a thousandth, an error of at most 0.0005, which the tolerance of
    // 0.001 allows for.
    EXPECT_NEAR(upper.x, model.frequency.position(points[i].mhz), 1e-3);
    EXPECT_NEAR(lower.x, upper.x, 1e-3);
    EXPECT_NEAR(upper.y, model.loss.position(points[i].highDb), 1e-3);
    EXPECT_NEAR(lower.y, model.loss.position(points[i].lowDb), 1e-3);
  }
  // Drawn under the lines, so that the lines stay in front of it.
  EXPECT_LT(svg.find("class=\"band\""), svg.find("class=\"line\""));

  // The band's legend sample is a rectangle with a class of its own, so it is not counted among
  // the line samples.
  const auto samples = elements(svg, "rect", "band-sample");
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].at("fill"), bands[0].at("fill"));
  // Two lines and one band; the band's entry has to be the last.
  ASSERT_EQ(model.legend.size(), 3u);
  EXPECT_TRUE(model.legend.back().band);
  EXPECT_EQ(model.legend.back().name.text, "Range with the mismatch");
  EXPECT_NE(svg.find(">Range with the mismatch</text>"), std::string::npos);

  // A chart without a band writes no band group at all.
  EXPECT_EQ(chartSvg(chartModel(twoLines()), palette).find("band"), std::string::npos);
}

// Pairs of a raw text and its escaped form: plain text, the five markup characters, control
// characters including tab and line feed, U+FFFE and U+FFFF, valid two-byte characters that must
// pass unchanged, and a lead byte with nothing after it, which is written out.
TEST(XmlText, EscapesMarkupAndWritesOutWhatXmlCannotHold) {
  const std::pair<std::string, std::string> cases[] = {
      {"SQ10P-50", "SQ10P-50"},
      {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&#39;"},
      {"\x07\t\n", "\\x07\\x09\\x0a"},
      {"\xef\xbf\xbe\xef\xbf\xbf", "\\ufffe\\uffff"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
      {"\xc3", "\\xc3"},
  };
  // The given text is printed on a failure, to tell which pair it was.
  for (const auto& [given, expected] : cases) EXPECT_EQ(xmlText(given), expected) << given;
}

}  // namespace
}  // namespace quillons
