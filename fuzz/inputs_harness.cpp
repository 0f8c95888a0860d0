#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/colour_arguments.h"
#include "catalogue/load_catalogue.h"
#include "cli/commands.h"
#include "cli/inputs.h"
#include "base/text_services.h"
#include "entry/line_editor.h"
#include "fuzz/harness.h"

namespace quillons {
namespace {

// Commands that would write files or run for long on a large request are left out: the plot
// writes where it is told, and a sweep may be asked for a hundred million rows.
bool harmless(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "plot") return false;
    if (arguments[i].starts_with("--points") || arguments[i].starts_with("--step")) {
      const std::string value = arguments[i].find('=') != std::string::npos
                                    ? arguments[i].substr(arguments[i].find('=') + 1)
                                    : (i + 1 < arguments.size() ? arguments[i + 1] : "");
      const double number = std::atof(value.c_str());
      if (arguments[i].starts_with("--points") ? number > 1000 : number < 20) return false;
    }
  }
  return true;
}

void checkReaders(const std::string& text) {
  const float number = parseNumber(text);
  fuzzRequire(!std::isnan(number), "parseNumber never gives NaN");
  fuzzRequire(fieldValue(text) >= 0, "a field's value is never negative");

  const ColourScheme scheme = parseColourArguments(text);
  for (float colour : {scheme.normalForeground, scheme.normalBackground, scheme.boxForeground,
                       scheme.boxBackground}) {
    fuzzRequire(colour >= 0 && colour <= 15, "colours within 0-15");
  }
  fuzzRequire(colourNumber(scheme.normalForeground) != colourNumber(scheme.normalBackground) % 8,
              "normal text never invisible");
  fuzzRequire(colourNumber(scheme.boxForeground) != colourNumber(scheme.boxBackground) % 8,
              "box text never invisible");

  try {
    const Frequency frequency = parseFrequency(text);
    fuzzRequire(frequency.mhz >= 0 && std::isfinite(frequency.mhz), "a frequency read is finite");
  } catch (const InputError&) {
  }
  try {
    fuzzRequire(parseLength(text).value >= 0, "a length read is not negative");
  } catch (const InputError&) {
  }
  try {
    const int connector = parseConnector(text);
    fuzzRequire(connector >= 1 && connector <= 7, "a connector read is 1-7");
  } catch (const InputError&) {
  }
  try {
    fuzzRequire(parsePowerWatts(text) > 0, "a power read is above 0");
  } catch (const InputError&) {
  }
  try {
    for (int cable : parseCableList(text, builtInCatalogue()))
      fuzzRequire(cable >= 1 && cable <= 25, "a cable read is 1-25");
  } catch (const InputError&) {
  }
}

}  // namespace

void fuzzInputs(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkReaders(text);

  std::vector<std::string> arguments;
  std::stringstream parts(text);
  for (std::string part; std::getline(parts, part, '\0') && arguments.size() < 16;)
    arguments.push_back(part);
  const std::string joined = commandLineText(arguments);
  fuzzRequire(joined.empty() || joined[0] != ' ', "no blank before the command line");
  for (char c : joined) fuzzRequire(c < 'a' || c > 'z', "the command line in capitals");

  if (!harmless(arguments)) return;
  arguments.insert(arguments.begin(), "quillons");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  const int status = runQuillons(static_cast<int>(argv.size()), argv.data(), out, err);
  fuzzRequire(status == 0 || status == 2, "quillons ends with 0 or 2");
  if (status == 2) {
    fuzzRequire(out.str().empty(), "a refusal writes nothing on stdout");
    const std::string message = err.str();
    fuzzRequire(message.starts_with("quillons: ") && message.find('\n') == message.size() - 1,
                "a refusal is one line on stderr");
  }
}

}  // namespace quillons
