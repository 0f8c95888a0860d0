/*
 * Puts the same fuzz bytes to three uses: as raw text for the readers of single values, as the
 * content of a catalogue file and of a link file, and, split at NUL bytes, as the arguments of a
 * whole run of quillons. A reader may refuse its text with InputError, which counts as a good
 * outcome; what it does return must lie within its limits. The run of the program comes last and
 * is skipped for arguments that could write files or take long. Its exit status then decides which
 * rules apply to the captured output.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/colour_arguments.h"
#include "base/text_services.h"
#include "base/version.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/user_catalogue.h"
#include "cli/commands.h"
#include "entry/line_editor.h"
#include "fuzz/harness.h"
#include "requests/inputs.h"
#include "requests/link.h"
#include "requests/link_file.h"
#include "requests/link_output.h"

namespace quillons {
namespace {

// Commands that would write files or run for long on a large request are left out: the plot
// writes where it is told, and a sweep may be asked for a hundred million rows.
bool harmless(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "plot") return false;
    if (arguments[i].starts_with("--points") || arguments[i].starts_with("--step")) {
      // The value follows the equals sign or is the next argument; an option that comes last has
      // an empty value.
      const std::string value = arguments[i].find('=') != std::string::npos
                                    ? arguments[i].substr(arguments[i].find('=') + 1)
                                    : (i + 1 < arguments.size() ? arguments[i + 1] : "");
      // atof gives 0 for text that is no number, so "--points abc" still runs while "--step abc"
      // is left out.
      const double number = std::atof(value.c_str());
      // The limits point opposite ways because a smaller step means more rows: 1000 points or a
      // step of 20 still run, 1001 points or a step of 5 do not.
      if (arguments[i].starts_with("--points") ? number > 1000 : number < 20) return false;
    }
  }
  return true;
}

// Ignores the sign and the point, then counts from the first digit other than 0 to the last:
// "0.01230" leaves 001230 and gives 3, and "2400" gives 2. Zeros alone give 0.
int significantDigits(const std::string& number) {
  std::string digits;
  for (char c : number) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0
                                    : static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// The help and the version are words, not results ("-hhh" asks for the help too).
bool isHelpOrVersion(const std::string& out) {
  // The usage text may stand anywhere in the output, but the version must be the whole of it.
  return out.find("Usage:") != std::string::npos ||
         out == "quillons " + std::string(programVersion) + "\n";
}

// A refusal may quote what was typed; the parser's words there are the user's.
bool echoes(const std::vector<std::string>& arguments, const char* words) {
  for (const std::string& argument : arguments) {
    if (argument.find(words) != std::string::npos) return true;
  }
  return false;
}

// Each reader that may refuse has a try block of its own, so a refusal by one does not skip those
// after it. An exception other than InputError is not caught here and counts as a failure of the
// run. The first three readers stand outside any try block, so they must cope with whatever text
// they get.
void checkReaders(const std::string& text) {
  const float number = parseNumber(text);
  // Only NaN is ruled out here; an infinity would pass.
  fuzzRequire(!std::isnan(number), "parseNumber never gives NaN");
  fuzzRequire(fieldValue(text) >= 0, "a field's value is never negative");

  const ColourScheme scheme = parseColourArguments(text);
  for (float colour : {scheme.normalForeground, scheme.normalBackground, scheme.boxForeground,
                       scheme.boxBackground}) {
    fuzzRequire(colour >= 0 && colour <= 15, "colours within 0-15");
  }
  // The background is taken modulo 8, so 12 counts as 4: foreground 4 on background 12 fails,
  // while foreground 12 on it passes.
  fuzzRequire(colourNumber(scheme.normalForeground) != colourNumber(scheme.normalBackground) % 8,
              "normal text never invisible");
  fuzzRequire(colourNumber(scheme.boxForeground) != colourNumber(scheme.boxBackground) % 8,
              "box text never invisible");

  try {
    const Frequency frequency = parseFrequency(text);
    fuzzRequire(frequency.mhz >= 0 && std::isfinite(frequency.mhz), "a frequency read is finite");
    fuzzRequire(significantDigits(frequency.typed) <= keptDigits,
                "a frequency read has at most seven significant digits");
  } catch (const InputError&) {
  }
  try {
    const Length length = parseLength(text);
    // The upper limit depends on the unit that was read along with the value.
    fuzzRequire(length.value >= 0 && length.value <= longestLength(length.unit),
                "a length read is within 0 and the longest assembly");
  } catch (const InputError&) {
  }
  try {
    const float step = parseFrequencyStep(text);
    fuzzRequire(step > 0 && step <= 20000, "a step read is above 0 and at most 20000 MHz");
  } catch (const InputError&) {
  }
  try {
    const float loss = parseMaxLoss(text);
    fuzzRequire(loss > 0 && loss <= largestExactResult, "a loss budget read is above 0");
  } catch (const InputError&) {
  }
  try {
    const float efficiency = parseMinEfficiency(text);
    fuzzRequire(efficiency >= 0 && efficiency <= 100, "an efficiency read is 0 to 100 %");
  } catch (const InputError&) {
  }
  try {
    const int points = parsePointCount(text);
    fuzzRequire(points >= 1 && points <= 100000000, "a point count read is 1 to 100000000");
  } catch (const InputError&) {
  }
  try {
    const int connector = parseConnector(text);
    fuzzRequire(connector >= 1 && connector <= 7, "a connector read is 1-7");
  } catch (const InputError&) {
  }
  try {
    const double watts = parsePowerWatts(text);
    // 0.1 mW is 1e-4 W; the bound lies one percent lower, so a value rounded to just under 1e-4
    // still passes.
    fuzzRequire(watts >= 0.99e-4 && watts < 1e11, "a power read is from 0.1 mW to below 100 GW");
  } catch (const InputError&) {
  }
  try {
    for (int cable : parseCableList(text, builtInCatalogue()))
      fuzzRequire(cable >= 1 && cable <= 25, "a cable read is 1-25");
  } catch (const InputError&) {
  }
}

// The text as the user's own files: a catalogue is either refused with its problems and no cable,
// or every cable of it is one the calculation can use; a link file is refused or computes.
void checkFiles(const std::string& text) {
  const Catalogue& builtIn = builtInCatalogue();
  const UserCatalogueReading reading = readUserCatalogue(text, "fuzz.json", builtIn);
  fuzzRequire(reading.problems.empty() || reading.catalogue.cables.empty(),
              "nothing of a catalogue with problems is used");
  for (const std::string& problem : reading.problems)
    fuzzRequire(problem.starts_with("fuzz.json") && problem.find('\n') == std::string::npos,
                "a problem is one line that names the file");
  for (const UserCable& cable : reading.catalogue.cables) {
    fuzzRequire(!cable.name.empty() && cable.name.size() <= UserCable::longestName,
                "a user cable has a name the tables hold");
    // Equal sizes make the shared index in the loop valid, and two entries make sure that it
    // checks at least one point.
    fuzzRequire(cable.frequencies.size() == cable.values.size() && cable.frequencies.size() >= 2,
                "a user cable has the origin and at least one point");
    for (std::size_t i = 1; i < cable.frequencies.size(); ++i) {
      fuzzRequire(cable.frequencies[i] > cable.frequencies[i - 1], "points strictly increase");
      fuzzRequire(cable.values[i] >= 0 && std::isfinite(cable.values[i]), "values are finite");
    }
    fuzzRequire(cable.maxFrequency > 0 && cable.maxFrequency <= cable.frequencies.back(),
                "a user cable is rated within its points");
    fuzzRequire(cable.vswrGroup >= 0 && cable.vswrGroup <= Catalogue::vswrGroupCount,
                "a user cable's group is 0-13");
  }
  // After a refused catalogue this holds no cables of the user's, so the link is then read against
  // the built-in ones alone.
  const CableSet cables(builtIn, reading.catalogue);
  try {
    // Reading, computing and writing share one try block, so an InputError from any of them counts
    // as a refusal.
    const LinkResult link = computeLink(cables, readLinkFile(text, "fuzz.json", cables));
    // Comparisons with NaN are false, so a NaN at either end of the range fails here as well.
    fuzzRequire(std::isfinite(link.totalLoss) && link.lowestLoss <= link.totalLoss &&
                    link.totalLoss <= link.highestLoss,
                "a link's total lies within its mismatch range");
    for (Format format : {Format::Text, Format::Csv, Format::Json}) {
      std::ostringstream out;
      writeLink(out, link, cables, format);
      fuzzRequire(out.str().find("nan") == std::string::npos, "every value of a link is a number");
    }
  } catch (const InputError&) {
  }
}

}  // namespace

void fuzzInputs(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkReaders(text);
  checkFiles(text);

  std::vector<std::string> arguments;
  std::stringstream parts(text);
  // Two NUL bytes in a row give an empty argument, which is kept. At most 16 arguments are taken,
  // and the rest of the input is left out of the run.
  for (std::string part; std::getline(parts, part, '\0') && arguments.size() < 16;)
    arguments.push_back(part);
  // Built before the program's name is put in front, so it covers the arguments alone.
  const std::string joined = commandLineText(arguments);
  fuzzRequire(joined.empty() || joined[0] != ' ', "no blank before the command line");
  for (char c : joined) fuzzRequire(c < 'a' || c > 'z', "the command line in capitals");

  // The checks above have already run, so an input left out here has still tested the readers and
  // the files.
  if (!harmless(arguments)) return;
  arguments.insert(arguments.begin(), "quillons");
  std::vector<const char*> argv;
  // argv points into the strings of arguments, so that vector must not change from here until the
  // run is over; this is why the name is inserted first.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  const int status = runQuillons(static_cast<int>(argv.size()), argv.data(), out, err);
  fuzzRequire(status == 0 || status == 2, "quillons ends with 0 or 2");
  if (status == 0 && !isHelpOrVersion(out.str())) {
    for (const char* notANumber : {"nan", "inf", "9223372036854775"})
      fuzzRequire(out.str().find(notANumber) == std::string::npos, "every value is a number");
  }
  if (status == 2) {
    fuzzRequire(out.str().empty(), "a refusal writes nothing on stdout");
    const std::string message = err.str();
    // The first line feed must be the last character, which allows exactly one line and requires
    // it to be ended.
    fuzzRequire(message.starts_with("quillons: ") && message.find('\n') == message.size() - 1,
                "a refusal is one line on stderr");
    for (const char* parserWords : {" is required", "Could not convert", "was not expected",
                                    " not in {", " excludes ", " requires "}) {
      // Asked for each phrase separately, so an argument that contains one of them does not switch
      // off the check for the others.
      if (!echoes(arguments, parserWords))
        fuzzRequire(message.find(parserWords) == std::string::npos,
                    "a refusal is in the tool's own words");
    }
  }
}

}  // namespace quillons
