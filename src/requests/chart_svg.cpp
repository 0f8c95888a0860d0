/*
 * Turns a laid-out chart into SVG text by appending element after element to a single string.
 * chartSvg walks the model in painting order, so what is written later lies over what came before;
 * positions come from the model and colours from the palette. Small helpers write the repeated
 * elements and attributes, and two number formats run through them: number for positions and
 * sizes, value for the MHz and dB figures kept in data attributes. Text from the model passes
 * through xmlText once, at the place where it enters an element or an attribute.
 */
#include "requests/chart_svg.h"

#include <fmt/format.h>

#include <cmath>

#include "base/text_services.h"

namespace quillons {
namespace {

// A position to a thousandth, with no trailing zeros: exact enough for any screen or printer.
std::string number(double value) {
  // The fixed three decimals guarantee a decimal point, so trimming zeros stops there at the
  // latest and cannot eat the zeros of a whole number: 80 becomes "80.000", then "80.", then "80",
  // while 12.5 ends as "12.5".
  std::string text = fmt::format("{:.3f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0"; it is written as
  // plain 0.
  return text == "-0" ? "0" : text;
}

// A value as the face computed it: a float's shortest decimal when it is one (the tool's), else
// the double's (the page's, already rounded to its hundredths).
std::string value(double number) {
  // A float widened to double survives the trip back through float unchanged, so the float's short
  // form is printed: 0.05f gives 0.05, where the double would print 0.05000000074505806. The
  // double 0.04 changes on that trip and is printed as a double, again 0.04.
  const auto single = static_cast<float>(number);
  if (static_cast<double>(single) == number) return fmt::format("{}", single);
  return fmt::format("{}", number);
}

// The result begins with a space so that it can follow another attribute directly. A solid line
// has no dashes and gets no attribute at all; lengths 10 and 3 give stroke-dasharray="10 3".
std::string dashArray(const LineStyle& style) {
  std::string dashes;
  for (double length : style.dashes) {
    if (!dashes.empty()) dashes += ' ';
    dashes += number(length);
  }
  return dashes.empty() ? "" : fmt::format(" stroke-dasharray=\"{}\"", dashes);
}

// Start sits in the switch without a result of its own, so that the compiler can warn when an
// anchor is added and not handled; it leaves through the final return.
std::string_view anchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Middle:
      return "middle";
    case TextAnchor::End:
      return "end";
    case TextAnchor::Start:
      break;
  }
  return "start";
}

// Takes the text unescaped and escapes it itself, so a caller that escaped first would show
// entities to the reader. The class is written first and unescaped, so it must be a plain literal.
std::string text(const ChartText& part, std::string_view className, Colour fill) {
  std::string attributes = fmt::format(R"( class="{}")", className);
  if (part.upright) {
    // The origin is moved to the text's position before the turn, which is why x and y are 0: the
    // text then rotates about its own anchor, not about the chart's corner. The raw string needs
    // its own delimiter because the content holds a parenthesis followed by a quote.
    attributes += fmt::format(R"svg( transform="translate({} {}) rotate(-90)" x="0" y="0")svg",
                              number(part.x), number(part.y));
  } else {
    attributes += fmt::format(R"( x="{}" y="{}")", number(part.x), number(part.y));
  }
  attributes += fmt::format(R"( font-size="{}" fill="{}")", number(part.size), hexColour(fill));
  // SVG anchors text at its start by default, so that case is left out.
  if (part.anchor != TextAnchor::Start)
    attributes += fmt::format(R"( text-anchor="{}")", anchorName(part.anchor));
  if (part.bold) attributes += R"( font-weight="bold")";
  return fmt::format("<text{}>{}</text>\n", attributes, xmlText(part.text));
}

// The extra attributes are set right behind the last coordinate, so they must be empty or begin
// with a space, and must already be escaped.
std::string line(std::string_view className, double x1, double y1, double x2, double y2,
                 std::string_view attributes) {
  return fmt::format(R"(<line class="{}" x1="{}" y1="{}" x2="{}" y2="{}"{}/>)", className,
                     number(x1), number(y1), number(x2), number(y2), attributes) +
         "\n";
}

// Names are joined as they stand; chartSvg escapes the finished sentence. Escaping here as well
// would turn an ampersand into "&amp;amp;".
std::string description(const ChartModel& model) {
  if (model.lines.empty() && model.bands.empty()) return "No line is drawn.";
  std::string names;
  const auto name = [&](const std::string& text) {
    if (!names.empty()) names += ", ";
    names += text;
  };
  for (const DrawnLine& drawn : model.lines) name(drawn.name);
  for (const DrawnBand& band : model.bands) name(band.name);
  // The line count is written even when there are just bands, as in "0 lines and 1 band: ...".
  std::string counted =
      fmt::format("{} {}", model.lines.size(), model.lines.size() == 1 ? "line" : "lines");
  if (!model.bands.empty()) {
    counted +=
        fmt::format(" and {} {}", model.bands.size(), model.bands.size() == 1 ? "band" : "bands");
  }
  return fmt::format("{}: {}.", counted, names);
}

// A band's outline: along its upper edge, then back along its lower one.
std::string bandPolygon(const DrawnBand& band, const ChartPalette& palette) {
  std::string outline, values;
  for (const ChartPoint& point : band.upper)
    outline += fmt::format("{}{},{}", outline.empty() ? "" : " ", number(point.x), number(point.y));
  // Going backwards along the lower edge keeps the outline from crossing itself: with three
  // frequencies the vertices are upper 1, 2, 3, then lower 3, 2, 1, and the polygon closes itself
  // back to upper 1.
  for (auto point = band.lower.rbegin(); point != band.lower.rend(); ++point)
    outline += fmt::format(" {},{}", number(point->x), number(point->y));
  for (const ChartBandPoint& point : band.values) {
    values += fmt::format("{}{},{},{}", values.empty() ? "" : " ", value(point.mhz),
                          value(point.lowDb), value(point.highDb));
  }
  // The style's colour indexes the palette without a check, so it must be below lineColourCount.
  return fmt::format(
             R"(<polygon class="band" data-cable="{}" data-name="{}" data-points="{}" points="{}" fill="{}" fill-opacity="{}"/>)",
             band.cable, xmlText(band.name), values, outline,
             hexColour(palette.lines[band.style.colour]), number(bandOpacity)) +
         "\n";
}

}  // namespace

std::string xmlText(std::string_view raw) {
  // Control characters are written out before the markup is escaped. Their written form, such as
  // \x01, holds no markup character, so the loop below copies it unchanged.
  const std::string safe = escapeControlCharacters(raw);
  std::string escaped;
  for (std::size_t i = 0; i < safe.size(); ++i) {
    const char c = safe[i];
    // U+FFFE and U+FFFF, the two characters XML forbids that are neither control nor format.
    if (c == '\xef' && safe.compare(i, 2, "\xef\xbf") == 0 && i + 2 < safe.size() &&
        (safe[i + 2] == '\xbe' || safe[i + 2] == '\xbf')) {
      // In UTF-8 these are the three bytes EF BF BE and EF BF BF. The skip by two, together with
      // the loop's own step, passes the whole character.
      escaped += safe[i + 2] == '\xbe' ? "\\ufffe" : "\\uffff";
      i += 2;
      continue;
    }
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        // Bytes of a longer UTF-8 character arrive here one at a time and are copied as they are;
        // none of them can equal one of the ASCII markup characters above.
        escaped += c;
    }
  }
  return escaped;
}

std::string chartSvg(const ChartModel& model, const ChartPalette& palette,
                     const ChartSvgOptions& options) {
  const ChartRect& area = model.plotArea;
  const double areaRight = area.x + area.width, areaBottom = area.y + area.height;
  std::string svg;
  // XML allows the declaration at the very start of a document and nowhere else, so nothing may be
  // appended before it.
  if (options.document) svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Width and height serve for the viewBox too, which keeps one chart unit equal to one CSS pixel
  // at the natural size. The scale ends go through value, not number, since rounding to
  // thousandths would shift what a page computes from them.
  svg += fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}")"
      R"( role="img" font-family="DejaVu Sans, sans-serif")"
      R"( data-frequency-scale="{2}" data-from-mhz="{3}" data-to-mhz="{4}")"
      R"( data-loss-scale="{5}" data-loss-low="{6}" data-loss-high="{7}">)"
      "\n",
      number(model.width), number(model.height), model.frequency.logarithmic() ? "log" : "linear",
      value(model.frequency.low()), value(model.frequency.high()),
      model.loss.logarithmic() ? "log" : "linear", value(model.loss.low()),
      value(model.loss.high()));
  svg += fmt::format("<title>{}</title>\n<desc>{}</desc>\n", xmlText(model.title),
                     xmlText(description(model)));
  svg += fmt::format(R"(<rect class="background" x="0" y="0" width="{}" height="{}" fill="{}"/>)",
                     number(model.width), number(model.height), hexColour(palette.background)) +
         "\n";

  svg +=
      fmt::format(R"(<g class="grid" stroke="{}" stroke-width="0.5">)", hexColour(palette.grid)) +
      "\n";
  for (const ChartTick& tick : model.frequencyTicks)
    svg += line("frequency-grid", tick.at, area.y, tick.at, areaBottom,
                fmt::format(R"( data-mhz="{}")", value(tick.value)));
  for (const ChartTick& tick : model.lossTicks)
    svg += line("loss-grid", area.x, tick.at, areaRight, tick.at,
                fmt::format(R"( data-db="{}")", value(tick.value)));
  svg += "</g>\n<g class=\"tick-labels\">\n";
  // Labels follow in a pass of their own, after the grid's group, so that no grid line crosses
  // over a label. A tick without a label has already had its grid line.
  for (const ChartTick& tick : model.frequencyTicks) {
    if (tick.label) svg += text(*tick.label, "frequency-tick", palette.muted);
  }
  for (const ChartTick& tick : model.lossTicks) {
    if (tick.label) svg += text(*tick.label, "loss-tick", palette.muted);
  }
  svg += "</g>\n";
  // Painted after the grid, so the frame covers the ends of the grid lines.
  svg +=
      fmt::format(
          R"(<rect class="plot-area" x="{}" y="{}" width="{}" height="{}" fill="none" stroke="{}" stroke-width="1"/>)",
          number(area.x), number(area.y), number(area.width), number(area.height),
          hexColour(palette.axis)) +
      "\n";
  svg += text(model.frequencyTitle, "axis-title frequency-title", palette.text);
  svg += text(model.lossTitle, "axis-title loss-title", palette.text);
  if (model.titleText) svg += text(*model.titleText, "chart-title", palette.text);

  if (model.marker) {
    svg += line("job-frequency", model.marker->x, area.y, model.marker->x, areaBottom,
                fmt::format(R"( data-mhz="{}" stroke="{}")"
                            R"( stroke-width="1.5" stroke-dasharray="5 4")",
                            value(model.marker->mhz), hexColour(palette.marker)));
    svg += text(model.marker->label, "job-label", palette.marker);
  }

  // The group is left out when there are no bands, and stands before the lines so that the fills
  // do not tint them.
  if (!model.bands.empty()) {
    svg += "<g class=\"bands\" stroke=\"none\">\n";
    for (const DrawnBand& band : model.bands) svg += bandPolygon(band, palette);
    svg += "</g>\n";
  }
  // Without fill="none" SVG would fill each path as if it were closed, in black.
  svg += fmt::format(R"(<g class="lines" fill="none" stroke-width="{}" stroke-linejoin="round">)",
                     number(model.lineWidth)) +
         "\n";
  for (const DrawnLine& drawn : model.lines) {
    std::string path, values;
    // Positions and values are read by the same index, so both lists must be equally long and in
    // the same order; the page can then match a drawn point to its figures.
    for (std::size_t i = 0; i < drawn.points.size(); ++i) {
      path += fmt::format("{}{} {}", i == 0 ? "M" : " L", number(drawn.points[i].x),
                          number(drawn.points[i].y));
      values += fmt::format("{}{},{}", i == 0 ? "" : " ", value(drawn.values[i].first),
                            value(drawn.values[i].second));
    }
    svg +=
        fmt::format(
            R"(<path class="line" data-cable="{}" data-name="{}" data-points="{}" d="{}" stroke="{}"{}/>)",
            drawn.cable, xmlText(drawn.name), values, path,
            hexColour(palette.lines[drawn.style.colour]), dashArray(drawn.style)) +
        "\n";
  }
  svg += "</g>\n<g class=\"legend\">\n";
  for (const LegendEntry& entry : model.legend) {
    if (entry.band) {
      svg +=
          fmt::format(R"(<g class="legend-entry band-entry" data-cable="{}">)", entry.cable) + "\n";
      // The sample's y is the middle of the bar while a rectangle is placed by its top, hence the
      // half height: a sample at 100 covers 95 to 105.
      svg +=
          fmt::format(
              R"(<rect class="band-sample" x="{}" y="{}" width="{}" height="{}" fill="{}" fill-opacity="{}"/>)",
              number(entry.sampleFrom.x), number(entry.sampleFrom.y - bandSampleHeight / 2),
              number(entry.sampleTo.x - entry.sampleFrom.x), number(bandSampleHeight),
              hexColour(palette.lines[entry.style.colour]), number(bandOpacity)) +
          "\n";
      svg += text(entry.name, "legend-name", palette.text);
      svg += "</g>\n";
      continue;
    }
    svg += fmt::format(R"(<g class="legend-entry" data-cable="{}">)", entry.cable) + "\n";
    // Width and dashes are those of the data line, so the legend shows the line as it is drawn.
    svg +=
        line("sample", entry.sampleFrom.x, entry.sampleFrom.y, entry.sampleTo.x, entry.sampleTo.y,
             fmt::format(R"( stroke="{}" stroke-width="{}"{})",
                         hexColour(palette.lines[entry.style.colour]), number(model.lineWidth),
                         dashArray(entry.style)));
    svg += text(entry.name, "legend-name", palette.text);
    svg += "</g>\n";
  }
  svg += "</g>\n";
  if (model.emptyNote) svg += text(*model.emptyNote, "empty-note", palette.muted);
  // Written last so that the rectangle is on top and receives the pointer. Its fill is
  // transparent, not none, because an unfilled shape does not catch the pointer inside by default.
  // The group for marks comes before it, so marks drawn there cannot take the pointer away.
  if (options.pointerLayer) {
    svg +=
        fmt::format(
            R"(<g class="pointer"></g><rect class="hit" x="{}" y="{}" width="{}" height="{}" fill="transparent"/>)",
            number(area.x), number(area.y), number(area.width), number(area.height)) +
        "\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace quillons
