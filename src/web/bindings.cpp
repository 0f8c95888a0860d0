// The functions the page calls, over the page model. Every text crosses as a JavaScript string.
#include <emscripten/bind.h>

#include "catalogue/load_catalogue.h"
#include "base/text_services.h"
#include "web/page_model.h"

namespace quillons {
namespace {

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

std::string table(std::string mode, std::string frequency, std::string length, int c1, int c2) {
  return tableJson(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2));
}

std::string download(std::string mode, std::string frequency, std::string length, int c1, int c2,
                     std::string format) {
  return tableDownload(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2),
                       formatOf(format));
}

// Dated by the browser's clock in its own time zone, as the terminal program dates a report.
std::string report(std::string mode, std::string frequency, std::string length, int c1, int c2) {
  return reportBytes(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2), currentDate());
}

std::string chart(std::string mode, std::string frequency, std::string length, int c1, int c2,
                  emscripten::val cables, int points) {
  return chartJson(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2), cablesOf(cables),
                   points);
}

std::string lossesAt(std::string mode, std::string frequency, std::string length, int c1, int c2,
                     emscripten::val cables, float mhz) {
  return lossesAtJson(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2),
                      cablesOf(cables), mhz);
}

std::string budget(std::string mode, std::string frequency, std::string length, int c1, int c2,
                   std::string maxLoss, std::string format) {
  return budgetText(builtInCatalogue(), pageInput(mode, frequency, length, c1, c2), maxLoss,
                    formatOf(format));
}

}  // namespace

EMSCRIPTEN_BINDINGS(quillons) {
  emscripten::function("table", &table);
  emscripten::function("download", &download);
  emscripten::function("report", &report);
  emscripten::function("chart", &chart);
  emscripten::function("lossesAt", &lossesAt);
  emscripten::function("budget", &budget);
}

}  // namespace quillons
