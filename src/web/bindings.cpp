// The functions the page calls, over the page model. Every text crosses as a JavaScript string.
#include <emscripten/bind.h>
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "catalogue/load_catalogue.h"
#include "requests/chart.h"
#include "requests/chart_palette.h"
#include "requests/line_styles.h"
#include "requests/link.h"
#include "web/page_after_loss.h"
#include "web/page_link_sweep.h"
#include "web/page_model.h"
#include "web/page_rules.h"

namespace quillons {
namespace {

// The user's catalogue of this page's session: it stays in the page's memory, never leaves it.
std::optional<UserCatalogue>& userCatalogue() {
  static std::optional<UserCatalogue> catalogue;
  return catalogue;
}

CableSet cableSet() {
  if (userCatalogue()) return CableSet(builtInCatalogue(), *userCatalogue());
  return CableSet(builtInCatalogue());
}

PageInput pageInput(const std::string& mode, const std::string& frequency,
                    const std::string& length, int connector1, int connector2) {
  return PageInput{mode == "attenuation" ? CalcMode::AttenuationMode : CalcMode::InsertionLossMode,
                   frequency, length, connector1, connector2};
}

Format formatOf(const std::string& name) {
  return name == "csv" ? Format::Csv : Format::Json;
}

std::vector<int> cablesOf(const emscripten::val& cables) {
  return emscripten::vecFromJSArray<int>(cables);
}

// after: {loadSwr, loadReturnLoss, velocityFactor}, each empty for none.
LinkArguments linkArguments(const std::string& frequency, const emscripten::val& segments,
                            const emscripten::val& losses, const std::string& power,
                            const emscripten::val& after) {
  return LinkArguments{
      frequency,
      emscripten::vecFromJSArray<std::string>(segments),
      emscripten::vecFromJSArray<std::string>(losses),
      power,
      {after["loadSwr"].as<std::string>(), after["loadReturnLoss"].as<std::string>(),
       after["velocityFactor"].as<std::string>()}};
}

std::string table(std::string mode, std::string frequency, std::string length, int c1, int c2) {
  return tableJson(cableSet(), pageInput(mode, frequency, length, c1, c2));
}

// power, loadSwr and velocityFactor are empty for none.
std::string download(std::string mode, std::string frequency, std::string length, int c1, int c2,
                     std::string format, std::string power, std::string loadSwr,
                     std::string velocityFactor) {
  return tableDownload(cableSet(), pageInput(mode, frequency, length, c1, c2), formatOf(format),
                       power, {loadSwr, velocityFactor});
}

std::string powerOut(std::string mode, std::string frequency, std::string length, int c1, int c2,
                     std::string power) {
  return powerOutJson(cableSet(), pageInput(mode, frequency, length, c1, c2), power);
}

// Dated by the browser's clock in its own time zone, as the terminal program dates a report.
std::string report(std::string mode, std::string frequency, std::string length, int c1, int c2) {
  return reportBytes(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2), currentDate());
}

// view: {width, logarithmicLoss, dark, title, emptyNote, file}, as PageChartView holds them.
PageChartView chartView(const emscripten::val& view) {
  return PageChartView{view["width"].as<double>(),
                       view["logarithmicLoss"].as<bool>(),
                       view["dark"].as<bool>(),
                       view["title"].as<std::string>(),
                       view["emptyNote"].as<std::string>(),
                       view["file"].as<bool>()};
}

std::string chartSvg(std::string mode, std::string frequency, std::string length, int c1, int c2,
                     emscripten::val cables, int points, emscripten::val view) {
  return chartSvgOf(cableSet(), pageInput(mode, frequency, length, c1, c2), cablesOf(cables),
                    points, chartView(view));
}

// How the core draws the line of a cable in a scheme, for what the page shows beside the chart
// (a cable's checkbox, its values under the pointer) to look like the line: {"colour", "dashes"
// (as SVG's stroke-dasharray, empty for a solid line), "width", "sample" (a length that holds a
// whole period of every pattern)}.
std::string lineStyle(int cable, bool dark) {
  const LineStyle style = lineStyleOf(cable);
  const ChartPalette& palette = chartPalette(dark ? ChartScheme::Dark : ChartScheme::Light);
  return fmt::format(R"({{"colour": "{}", "dashes": "{}", "width": {}, "sample": {}}})",
                     hexColour(palette.lines[style.colour]), fmt::join(style.dashes, " "),
                     ChartModel{}.lineWidth, std::ceil(longestDashPeriod()));
}

std::string lossesAt(std::string mode, std::string frequency, std::string length, int c1, int c2,
                     emscripten::val cables, float mhz) {
  return lossesAtJson(cableSet(), pageInput(mode, frequency, length, c1, c2), cablesOf(cables),
                      mhz);
}

std::string budget(std::string mode, std::string frequency, std::string length, int c1, int c2,
                   std::string maxLoss, std::string format) {
  return budgetText(cableSet(), pageInput(mode, frequency, length, c1, c2), maxLoss,
                    formatOf(format));
}

// A good file replaces the catalogue in use; a bad one leaves it as it was.
std::string useCatalogue(std::string text, std::string source) {
  UserCatalogueReading reading = readUserCatalogue(text, source, builtInCatalogue());
  const std::string answer = catalogueReadingJson(reading);
  if (reading.problems.empty()) userCatalogue() = std::move(reading.catalogue);
  return answer;
}

void dropCatalogue() {
  userCatalogue().reset();
}

std::string connectorOffers(const std::string& frequency) {
  return connectorOffersJson(cableSet(), frequency);
}

std::string linkChoices() {
  return linkChoicesJson(cableSet());
}

std::string link(std::string frequency, emscripten::val segments, emscripten::val losses,
                 std::string power, emscripten::val after) {
  return linkJson(cableSet(), linkArguments(frequency, segments, losses, power, after));
}

std::string downloadLink(std::string frequency, emscripten::val segments, emscripten::val losses,
                         std::string power, emscripten::val after, std::string format) {
  return linkDownload(cableSet(), linkArguments(frequency, segments, losses, power, after),
                      formatOf(format));
}

// The link across a frequency range: range is {from, to, points, logarithmic}, as the fields
// hold them; the link's own frequency is not used.
PageLinkRange linkRange(const emscripten::val& range) {
  return PageLinkRange{range["from"].as<std::string>(), range["to"].as<std::string>(),
                       range["points"].as<std::string>(), range["logarithmic"].as<bool>()};
}

std::string linkSweep(std::string frequency, emscripten::val segments, emscripten::val losses,
                      std::string power, emscripten::val after, emscripten::val range) {
  return linkSweepJson(cableSet(), linkArguments(frequency, segments, losses, power, after),
                       linkRange(range));
}

std::string downloadLinkSweep(std::string frequency, emscripten::val segments,
                              emscripten::val losses, std::string power, emscripten::val after,
                              emscripten::val range, std::string format) {
  return linkSweepDownload(cableSet(), linkArguments(frequency, segments, losses, power, after),
                           linkRange(range), formatOf(format));
}

std::string linkSweepChart(std::string frequency, emscripten::val segments, emscripten::val losses,
                           std::string power, emscripten::val after, emscripten::val range,
                           emscripten::val view) {
  return linkSweepSvg(cableSet(), linkArguments(frequency, segments, losses, power, after),
                      linkRange(range), chartView(view));
}

std::string readLink(std::string text, std::string source, bool acrossFrequency) {
  return linkFileJson(cableSet(), text, source, acrossFrequency);
}

// A file's name as the tool's refusals show it: escaped, and by its end when long.
std::string shownName(std::string name) {
  return shownFileName(name);
}

// The limits the page applies before it reads a file or an address, and the ranges of the link's
// figures after the loss, from the one home of them.
std::string limits() {
  return fmt::format(
      R"({{"fileBytes": {}, "segments": {}, "losses": {}, "cables": {}, "linkSweepPoints": {}, )"
      R"("pageLinkRangePoints": {}, )"
      R"("loadSwr": [{}, {}], "loadReturnLoss": [{}, {}], "velocityFactor": [{}, {}]}})",
      largestFileBytes, mostLinkSegments, mostFixedLosses, mostUserCables, mostLinkSweepPoints,
      mostPageLinkRangePoints, lowestLoadSwr, highestLoadSwr, lowestLoadReturnLossDb,
      highestLoadReturnLossDb, lowestVelocityFactor, highestVelocityFactor);
}

// The refusal of a file the page will not read, in the tool's words; empty for one it reads.
std::string fileRefusal(std::string name, double bytes) {
  if (bytes <= static_cast<double>(largestFileBytes)) return "";
  return fileTooLargeRefusal(name);
}

// The refusal of a link of so many segments and losses, before any of them is shown; empty for
// one the page may show.
std::string linkSizeRefusal(double segments, double losses) {
  try {
    checkLinkSize(static_cast<std::size_t>(segments), static_cast<std::size_t>(losses));
  } catch (const InputError& error) {
    return error.what();
  }
  return "";
}

// Why the tool would refuse this value of a field, as a kind; empty when it takes it.
std::string valueRefusal(std::string field, std::string text) {
  return valueRefusalKind(field, text);
}

// What the table adds after the loss: the load's mismatch, the parts of the loss, the delay and
// the rating, each from the page's fields as typed (empty for none).
std::string afterLoss(std::string mode, std::string frequency, std::string length, int c1, int c2,
                      std::string power, std::string loadSwr, std::string velocityFactor) {
  return afterLossJson(cableSet(), pageInput(mode, frequency, length, c1, c2), power,
                       {loadSwr, velocityFactor});
}

// A cable's Touchstone file, dated by the browser's clock as the page hands it
// ("2026-12-21T12:00:00Z"):
// {"file"} or {"refusal": kind}.
std::string touchstone(std::string mode, std::string frequency, std::string length, int c1, int c2,
                       int cable, std::string velocityFactor, std::string date) {
  const TouchstoneAnswer answer = touchstoneFile(
      cableSet(), pageInput(mode, frequency, length, c1, c2), cable, velocityFactor, date);
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (answer.refusal.empty())
    json["file"] = answer.file;
  else
    json["refusal"] = answer.refusal;
  return json.dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(quillons) {
  emscripten::function("table", &table);
  emscripten::function("download", &download);
  emscripten::function("report", &report);
  emscripten::function("chartSvg", &chartSvg);
  emscripten::function("lineStyle", &lineStyle);
  emscripten::function("powerOut", &powerOut);
  emscripten::function("lossesAt", &lossesAt);
  emscripten::function("budget", &budget);
  emscripten::function("useCatalogue", &useCatalogue);
  emscripten::function("dropCatalogue", &dropCatalogue);
  emscripten::function("linkChoices", &linkChoices);
  emscripten::function("connectorOffers", &connectorOffers);
  emscripten::function("link", &link);
  emscripten::function("downloadLink", &downloadLink);
  emscripten::function("linkSweep", &linkSweep);
  emscripten::function("downloadLinkSweep", &downloadLinkSweep);
  emscripten::function("linkSweepChart", &linkSweepChart);
  emscripten::function("readLink", &readLink);
  emscripten::function("shownFileName", &shownName);
  emscripten::function("limits", &limits);
  emscripten::function("rules", &pageRulesJson);
  emscripten::function("fileRefusal", &fileRefusal);
  emscripten::function("linkSizeRefusal", &linkSizeRefusal);
  emscripten::function("valueRefusal", &valueRefusal);
  emscripten::function("afterLoss", &afterLoss);
  emscripten::function("touchstone", &touchstone);
}

}  // namespace quillons
