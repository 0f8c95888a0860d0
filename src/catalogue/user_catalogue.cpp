/*
 * Turns the text of a user's cable file into cables the calculation can use, or into a list of
 * problems, never both. readUserCatalogue builds a Checker, whose read parses the text, checks the
 * outer object and the number of entries, then hands each entry to readCable. An entry marked
 * built-in is compared with the built-in catalogue and left out; any other is gathered field by
 * field into a UserCable. A failed check reports through problem, and the reading goes on where it
 * can, so one run shows several faults. The checks share one reading, one problem count and one
 * map of names, and read moves the reading out, so a Checker serves a single call.
 */
#include "catalogue/user_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "catalogue/user_json.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

// Fields that are known but whose values are not checked in a cable of the user's own. Of these
// only "source" is looked at there, to tell whether the entry is marked built-in.
constexpr std::string_view writtenOnly[] = {"cable", "premiumName", "standardName", "source"};
// The source the tool's cable list gives a built-in cable.
constexpr std::string_view builtInSource = "built-in";

// The whole text must be digits with at most a minus before them: "12a" stops at the a and fails.
// A number too long for an int still counts, because from_chars reads past all its digits before
// it reports the overflow.
bool wholeInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && end == text.data() + text.size() &&
         (error == std::errc() || error == std::errc::result_out_of_range);
}

// A name that a cable list would read as a number or a range ("7", "3-5") could never be named.
bool readsAsCableNumber(std::string_view name) {
  if (wholeInteger(name)) return true;
  // The search starts at index 1 so that a leading minus is taken as a sign and not as the dash of
  // a range. "3-5" splits into 3 and 5, while "WRN-400" passes as a name because "WRN" is no
  // integer.
  const auto dash = name.find('-', 1);
  return dash != std::string_view::npos && wholeInteger(name.substr(0, dash)) &&
         wholeInteger(name.substr(dash + 1));
}

// A value in a problem, short and on one line.
std::string shown(const Json& value) {
  // Lists and objects are only summarised, so a large nested value never lands in a message. The
  // dump below escapes what is not ASCII and replaces broken UTF-8 instead of throwing, and a text
  // keeps its quotes, which tells "100" from 100.
  if (value.is_array()) return fmt::format("a list of {}", value.size());
  if (value.is_object()) return "an object";
  return excerpt(value.dump(-1, ' ', true, Json::error_handler_t::replace));
}

// A number that a float keeps with the seven digits every value is written with: its shortest
// float text reads back as the number and has no more digits.
bool keepsItsDigits(double value) {
  // Two tests are needed. 1.23456789 becomes the float text 1.2345679, which reads back as another
  // number and fails the first. 12345.678 does come back from a float, but it has eight digits and
  // fails the second.
  const std::string shortest = fmt::format("{}", static_cast<float>(value));
  if (std::strtod(shortest.c_str(), nullptr) != value) return false;
  const std::string mantissa = shortest.substr(0, shortest.find_first_of("eE"));
  std::string digits;
  for (char c : mantissa) {
    if (c >= '0' && c <= '9') digits += c;
  }
  // Zeros at either end are not significant: 0.0071 gives the digits 00071 and counts 2, and
  // 100000 counts 1. A value of 0 has no other digit and passes.
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ||
         static_cast<int>(digits.find_last_not_of('0') - first + 1) <= keptDigits;
}

std::string floatText(float value) {
  return fmt::format("{}", value);
}

class Checker {
 public:
  Checker(std::string_view source, const Catalogue& builtIn) : source_(source), builtIn_(builtIn) {}

  UserCatalogueReading read(std::string_view text) {
    // The source is stored as given and before any check, so a failed reading names its file too.
    // The messages use the form that shownFileName returns instead.
    reading_.catalogue.source = std::string(source_);
    UserJson json = readUserJson(text);
    const Json& document = json.document;
    if (!json.problem.empty()) {
      problem("", "", json.problem);
    } else if (!document.is_object()) {
      problem("", "", "must be a JSON object with a \"cables\" list");
    } else {
      // Unknown fields at the top are reported first and do not stop the cables from being read,
      // so a misspelt extra field and a bad cable show up together.
      for (const auto& [key, value] : document.items()) {
        if (key != "cables") problem("", excerpt(key), "unknown field");
      }
      // Both limits are tested before any entry is read, so a list that is too long costs one
      // problem and no work on its cables. Entries marked built-in are taken off first and have a
      // limit of their own, which counts entries and not different cables: the same built-in cable
      // may be repeated up to that number.
      const auto cables = document.find("cables");
      if (cables == document.end()) {
        problem("", "cables", "missing");
      } else if (!cables->is_array()) {
        problem("", "cables", "must be a list of cables");
      } else if (const std::size_t own = cables->size() - countMarkedBuiltIn(*cables);
                 own > mostUserCables) {
        problem("", "cables",
                fmt::format("holds {} cables, more than the {} a catalogue may hold", own,
                            mostUserCables));
      } else if (cables->size() - own > CableCatalogue::cableCount) {
        problem("", "cables",
                fmt::format("holds {} cables marked built-in, more than the {} built-in cables",
                            cables->size() - own, CableCatalogue::cableCount));
      } else {
        for (std::size_t i = 0; i < cables->size(); ++i) readCable((*cables)[i], i + 1);
      }
    }
    // This line is pushed directly and not through problem, which would count it as a problem and,
    // with the list full, leave it out. With 5000 problems and 20 listed it says 4980 more.
    if (problemsLeftOut_ > 0) {
      reading_.problems.push_back(fmt::format("{}: and {} more {}", shownFileName(source_),
                                              problemsLeftOut_,
                                              problemsLeftOut_ == 1 ? "problem" : "problems"));
    }
    reading_.problemCount = problemCount_;
    // Good cables were already added before a later one failed. Clearing them keeps the result all
    // or nothing.
    if (!reading_.problems.empty()) reading_.catalogue.cables.clear();
    // The move is written out because reading_ is a member, which a plain return would copy.
    return std::move(reading_);
  }

 private:
  // An empty cable means the problem is the file's, an empty field that it is the whole entry's.
  // The forms are "mine.json: cables: missing", "mine.json: cable 1, name: missing" and
  // "mine.json: cable 1: must be an object ...".
  void problem(const std::string& cable, std::string_view field, std::string_view what) {
    // Counted before the list is found full, since readCable tells a bad cable by the change in
    // this count, even when the problem itself is not listed.
    ++problemCount_;
    if (reading_.problems.size() == mostProblemsListed) {
      ++problemsLeftOut_;
      return;
    }
    std::string line = shownFileName(source_);
    if (!cable.empty()) line += ": " + cable;
    line += field.empty() ? ": " : fmt::format("{}{}: ", cable.empty() ? ": " : ", ", field);
    reading_.problems.push_back(line + std::string(what));
  }

  // A number the calculation can store: finite and within a float.
  std::optional<float> number(const Json& value, const std::string& who, const std::string& field) {
    if (!value.is_number()) {
      problem(who, field, "must be a number (not " + shown(value) + ")");
      return std::nullopt;
    }
    const double read = value.get<double>();
    // This must come before keepsItsDigits, which casts to float: the cast is undefined for a
    // value beyond the float range. 1e39 is refused here although a double holds it.
    if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max()) {
      problem(who, field, "is too large (" + shown(value) + ")");
      return std::nullopt;
    }
    if (!keepsItsDigits(read)) {
      problem(who, field,
              fmt::format("has more than the {} significant digits a value keeps (not {})",
                          keptDigits, shown(value)));
      return std::nullopt;
    }
    return static_cast<float>(read);
  }

  void readCable(const Json& cable, std::size_t index) {
    std::string who = fmt::format("cable {}", index);
    if (!cable.is_object()) {
      problem(who, "", "must be an object with a name, a maximum frequency and attenuation points");
      return;
    }
    // The label takes the name as soon as it is a text, before the name is checked, so that even a
    // refused name tells the user which cable is meant. If it is missing or not a text, the number
    // alone has to do.
    const auto name = cable.find("name");
    if (name != cable.end() && name->is_string())
      who += " \"" + excerpt(name->get<std::string>()) + "\"";
    // Taken before the first check of a field, so that an unknown field also keeps the cable out
    // at the end.
    const std::size_t problemsBefore = problemCount_;
    for (const auto& [key, value] : cable.items()) {
      const bool known =
          key == "name" || key == "maxFrequencyMhz" || key == "attenuation" || key == "vswrGroup" ||
          key == "velocityFactor" || key == "powerRating" ||
          std::find(std::begin(writtenOnly), std::end(writtenOnly), key) != std::end(writtenOnly);
      if (!known) problem(who, excerpt(key), "unknown field");
    }
    if (markedBuiltIn(cable)) {
      // The tool's own cable list names the built-in cables beside the user's: such an entry is
      // the built-in cable itself, already in every table, unless it is not that cable.
      const std::string differs = builtInDifference(cable);
      if (!differs.empty()) problem(who, "source", differs);
      // Nothing of a built-in entry is stored, not even its name in names_, so a repeat of it does
      // not clash.
      return;
    }
    UserCable read;
    if (name == cable.end()) {
      problem(who, "name", "missing");
    } else {
      checkName(*name, who, index, read.name);
    }

    // 0 until a good maximum frequency is read.
    if (const auto found = cable.find("maxFrequencyMhz"); found == cable.end()) {
      problem(who, "maxFrequencyMhz", "missing");
    } else if (const std::optional<float> given = number(*found, who, "maxFrequencyMhz")) {
      if (!(*given > 0)) {
        problem(who, "maxFrequencyMhz", "must be above 0 (not " + shown(*found) + ")");
      } else if (*given > highestUserFrequencyMhz) {
        problem(who, "maxFrequencyMhz", frequencyTooHigh(*found));
      } else {
        read.maxFrequency = *given;
      }
    }

    // The origin is put in first, which gives the two vectors their point 0 and makes
    // frequencies.back() valid even when no point of the file is good.
    read.frequencies = {0};
    read.values = {0};
    const bool pointsRead = readPoints(cable, who, read);
    // Compared only when every point was good: with the last point dropped, a correct maximum
    // could seem too high and add a misleading problem. A refused maximum is still 0 and never
    // exceeds the last point. With a last point at 100 MHz, 100 passes and 150 is refused.
    if (pointsRead && read.maxFrequency > read.frequencies.back()) {
      problem(who, "maxFrequencyMhz",
              fmt::format("{} is above the last attenuation point ({} MHz): there is nothing to "
                          "interpolate from",
                          floatText(read.maxFrequency), floatText(read.frequencies.back())));
    }

    if (const auto group = cable.find("vswrGroup"); group != cable.end() && !group->is_null()) {
      // The type is tested first, so 2.5 and "4" never reach get, which would cut the one and
      // throw on the other. An unsigned number above the int64 range turns negative in get and
      // fails the lower bound.
      if (!group->is_number_integer() || group->get<std::int64_t>() < 1 ||
          group->get<std::int64_t>() > Catalogue::vswrGroupCount) {
        problem(who, "vswrGroup",
                fmt::format("no VSWR group {} (1-{}, or null for none)", shown(*group),
                            Catalogue::vswrGroupCount));
      } else {
        read.vswrGroup = static_cast<int>(group->get<std::int64_t>());
      }
    }
    readVelocityFactor(cable, who, read);
    readPowerRating(cable, who, read);
    // Kept only if no check since problemsBefore counted a problem, so no half-read cable gets in.
    if (problemCount_ == problemsBefore) reading_.catalogue.cables.push_back(std::move(read));
  }

  // Entries are counted before readCable has checked that they are objects, hence the tests of the
  // type here. The mark must match exactly; any other source leaves the entry a cable of the
  // user's own.
  static bool markedBuiltIn(const Json& cable) {
    const auto mark = cable.is_object() ? cable.find("source") : cable.end();
    return cable.is_object() && mark != cable.end() && *mark == builtInSource;
  }

  static std::size_t countMarkedBuiltIn(const Json& cables) {
    return static_cast<std::size_t>(std::count_if(cables.begin(), cables.end(),
                                                  [](const Json& c) { return markedBuiltIn(c); }));
  }

  // Why an entry marked built-in is not the built-in cable it names, as the tool's cable list
  // writes that cable; empty when it is.
  std::string builtInDifference(const Json& cable) const {
    const auto name = cable.find("name");
    const std::string text =
        name != cable.end() && name->is_string() ? name->get<std::string>() : "";
    int number = 0;
    // The search is looser than the comparison that follows: it takes either name in any case, but
    // the entry must then hold the premium name exactly. An entry named "RA55-50" finds cable 15
    // and is refused for its name.
    for (int n = 1; n <= CableCatalogue::cableCount && number == 0; ++n) {
      const CableRecord& record = builtIn_.cables.cable(n);
      if (sameIgnoringCase(text, record.premiumName) || sameIgnoringCase(text, record.standardName))
        number = n;
    }
    if (name == cable.end()) return "is marked built-in, but has no name";
    if (number == 0) return "is marked built-in, but no built-in cable is named " + shown(*name);
    const Json expected = builtInEntry(number);
    // The keys come in alphabetical order, as nlohmann's default object keeps them, and only the
    // first difference is reported.
    for (const auto& [key, value] : expected.items()) {
      const auto given = cable.find(key);
      // What a reader takes as none may be left out; the names and the number are only written.
      const bool mayBeLeftOut =
          value.is_null() || key == "cable" || key == "premiumName" || key == "standardName";
      // A field that is absent counts as a difference unless it may be left out; one that is
      // present must be equal, even where null is expected. JSON numbers compare by value, so 1000
      // and 1000.0 agree.
      if (given == cable.end() ? !mayBeLeftOut : *given != value) {
        return fmt::format("is marked built-in, but its {} is not that of built-in cable {}", key,
                           number);
      }
    }
    return "";
  }

  // Built-in cable n as the tool's cable list writes it: each number as the shortest text that
  // reads back as its float, the points stopping at the first 0 after the origin.
  Json builtInEntry(int n) const {
    const CableRecord& record = builtIn_.cables.cable(n);
    // The detour through text matters: the float nearest 0.43, widened to a double, is not the
    // double that the file's 0.43 is read as, and the comparison would fail.
    const auto written = [](float value) { return Json::parse(fmt::format("{}", value)); };
    Json points = Json::array();
    for (int k = 1;
         k <= CableCatalogue::referenceCount && record.values[static_cast<std::size_t>(k)] != 0;
         ++k) {
      points.push_back({{"mhz", written(builtIn_.cables.referenceFrequency(k))},
                        {"dbPer100ft", written(record.values[static_cast<std::size_t>(k)])}});
    }
    return {{"cable", n},
            {"name", record.premiumName},
            {"premiumName", record.premiumName},
            {"standardName", record.standardName},
            {"maxFrequencyMhz", written(record.maxFrequency)},
            {"vswrGroup", n <= Catalogue::vswrGroupCount ? Json(n) : Json(nullptr)},
            {"attenuation", std::move(points)},
            {"velocityFactor", nullptr},
            {"powerRating", nullptr}};
  }

  void readVelocityFactor(const Json& cable, const std::string& who, UserCable& read) {
    const auto found = cable.find("velocityFactor");
    if (found == cable.end() || found->is_null()) return;
    const std::optional<float> factor = number(*found, who, "velocityFactor");
    if (!factor) return;
    // Both ends are allowed: 0.5 and 1 pass, 0.49 and 1.01 do not.
    if (!(*factor >= lowestVelocityFactor && *factor <= highestVelocityFactor)) {
      problem(who, "velocityFactor",
              fmt::format("must be from {} to {}, or null for none (not {})", lowestVelocityFactor,
                          highestVelocityFactor, shown(*found)));
      return;
    }
    read.velocityFactor = factor;
  }

  void readPowerRating(const Json& cable, const std::string& who, UserCable& read) {
    const auto points = cable.find("powerRating");
    if (points == cable.end() || points->is_null()) return;
    // Null or no field means no rating, but an empty list is a problem. Unlike the attenuation,
    // the rating gets no origin point.
    if (!points->is_array() || points->empty()) {
      problem(who, "powerRating",
              "must be a list of at least one point, {\"mhz\": ..., \"watts\": ...}, or null "
              "for none");
      return;
    }
    float previous = 0;
    for (std::size_t i = 0; i < points->size(); ++i) {
      const Json& point = (*points)[i];
      const std::string field = fmt::format("powerRating point {}", i + 1);
      if (!point.is_object()) {
        problem(who, field, "must be {\"mhz\": ..., \"watts\": ...}");
        continue;
      }
      for (const auto& [key, value] : point.items()) {
        if (key != "mhz" && key != "watts")
          problem(who, field + " " + excerpt(key), "unknown field");
      }
      std::optional<float> mhz, watts;
      // Both keys are looked up before any value is judged, so a point that lacks both gives two
      // problems. A value that is missing or bad leaves its optional empty, and the checks below
      // then skip it.
      for (const char* key : {"mhz", "watts"}) {
        const auto found = point.find(key);
        std::optional<float>& into = std::string_view(key) == "mhz" ? mhz : watts;
        if (found == point.end()) {
          problem(who, field + " " + key, "missing");
        } else {
          into = number(*found, who, field + " " + key);
        }
      }
      checkPointFrequency(point, who, field, previous, mhz);
      if (watts && !(*watts >= lowestRatedWatts && *watts <= highestRatedWatts)) {
        problem(who, field + " watts",
                fmt::format("must be from {} to {} W (not {})", lowestRatedWatts, highestRatedWatts,
                            shown(point.at("watts"))));
        watts.reset();
      }
      if (mhz && watts) read.powerRating.push_back({*mhz, *watts});
    }
  }

  static std::string frequencyTooHigh(const Json& value) {
    return fmt::format("must be at most {} MHz (not {})", highestUserFrequencyMhz, shown(value));
  }

  void checkName(const Json& name, const std::string& who, std::size_t index, std::string& into) {
    if (!name.is_string()) {
      problem(who, "name", "must be a text (not " + shown(name) + ")");
      return;
    }
    const std::string text = name.get<std::string>();
    // Tested byte by byte and as unsigned, because a plain char may be negative. Any character
    // beyond ASCII fails, so in an accepted name bytes and characters are the same count.
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f;
    });
    std::string why;
    // The reasons form one chain, so a name gets at most one problem from it, the first that
    // applies.
    if (text.empty() || text.size() > UserCable::longestName) {
      why = fmt::format("must have 1 to {} characters", UserCable::longestName);
    } else if (!printable) {
      why = "must be plain printable characters (ASCII)";
    } else if (text.front() == ' ' || text.back() == ' ') {
      why = "must not begin or end with a blank";
    } else if (readsAsAFormula(text)) {
      why = std::string(formulaRefusal);
    } else if (text.find(',') != std::string::npos) {
      why = "must not contain a comma, which separates the cables of a list";
    } else if (readsAsCableNumber(text)) {
      why = "reads as a cable number or a range of them";
    }
    if (!why.empty()) {
      problem(who, "name", why);
      return;
    }
    for (int n = 1; n <= CableCatalogue::cableCount; ++n) {
      const CableRecord& record = builtIn_.cables.cable(n);
      if (sameIgnoringCase(text, record.premiumName) ||
          sameIgnoringCase(text, record.standardName)) {
        problem(who, "name", fmt::format("\"{}\" is the name of built-in cable {}", text, n));
        return;
      }
    }
    // One call both looks the name up and adds it. If the name is taken, the map keeps the earlier
    // cable's number, which the message then gives. A name enters even when another field of its
    // cable is bad.
    const auto [earlier, added] = names_.try_emplace(upperCase(text), index);
    if (!added) {
      problem(
          who, "name",
          fmt::format("\"{}\" is also the name of cable {} of the file", text, earlier->second));
      return;
    }
    into = text;
  }

  // A point's frequency is above the one before (the first above 0) and at most the highest; a good
  // one becomes the next point's previous, a bad one is dropped.
  void checkPointFrequency(const Json& point, const std::string& who, const std::string& field,
                           float& previous, std::optional<float>& mhz) {
    // With 100, 50, 200 only the 50 is reported: it is dropped, and 200 is held against 100.
    if (mhz && *mhz > highestUserFrequencyMhz) {
      problem(who, field + " mhz", frequencyTooHigh(point.at("mhz")));
      mhz.reset();
    } else if (mhz && !(*mhz > previous)) {
      problem(who, field + " mhz",
              previous == 0 ? fmt::format("must be above 0 (not {})", shown(point.at("mhz")))
                            : fmt::format("{} does not increase on the point before ({} MHz)",
                                          shown(point.at("mhz")), floatText(previous)));
      mhz.reset();
    }
    if (mhz) previous = *mhz;
  }

  // True only if every point gave both a good frequency and a good value. An unknown field in a
  // point counts as a problem but does not change the result.
  bool readPoints(const Json& cable, const std::string& who, UserCable& read) {
    const auto points = cable.find("attenuation");
    if (points == cable.end()) {
      problem(who, "attenuation", "missing");
      return false;
    }
    if (!points->is_array() || points->empty()) {
      problem(who, "attenuation",
              "must be a list of at least one point, {\"mhz\": ..., \"dbPer100ft\": ...}");
      return false;
    }
    bool good = true;
    // Each frequency is held against the one before, whether or not that point's value was good.
    float previous = 0;
    for (std::size_t i = 0; i < points->size(); ++i) {
      const Json& point = (*points)[i];
      const std::string field = fmt::format("attenuation point {}", i + 1);
      if (!point.is_object()) {
        problem(who, field, "must be {\"mhz\": ..., \"dbPer100ft\": ...}");
        good = false;
        continue;
      }
      for (const auto& [key, value] : point.items()) {
        if (key != "mhz" && key != "dbPer100ft")
          problem(who, field + " " + excerpt(key), "unknown field");
      }
      std::optional<float> mhz, db;
      for (const char* key : {"mhz", "dbPer100ft"}) {
        const auto found = point.find(key);
        std::optional<float>& into = std::string_view(key) == "mhz" ? mhz : db;
        if (found == point.end()) {
          problem(who, field + " " + key, "missing");
        } else {
          into = number(*found, who, field + " " + key);
        }
      }
      checkPointFrequency(point, who, field, previous, mhz);
      if (db && !(*db >= 0)) {
        problem(who, field + " dbPer100ft",
                "must be 0 or more (not " + shown(point.at("dbPer100ft")) + ")");
        db.reset();
      } else if (db && *db > highestUserAttenuation) {
        problem(
            who, field + " dbPer100ft",
            fmt::format("must be at most {:.2f} dB per 100 ft, the catalogue's highest, so that "
                        "every total keeps its digits (not {})",
                        highestUserAttenuation, shown(point.at("dbPer100ft"))));
        db.reset();
      }
      // Frequency and value are stored together or not at all, so the two vectors keep the same
      // length and share their index.
      if (!mhz || !db) {
        good = false;
        continue;
      }
      read.frequencies.push_back(*mhz);
      read.values.push_back(*db);
    }
    return good;
  }

  std::string source_;
  // Held by reference, so the catalogue must outlive the Checker.
  const Catalogue& builtIn_;
  UserCatalogueReading reading_;
  // Each good name, in capitals, and its cable: a name is held against all before it at once.
  std::unordered_map<std::string, std::size_t> names_;
  std::size_t problemCount_ = 0;  // listed or not
  std::size_t problemsLeftOut_ = 0;
};

}  // namespace

UserCatalogueReading readUserCatalogue(std::string_view text, std::string_view source,
                                       const Catalogue& builtIn) {
  // The source is copied and the reading is moved out of the temporary, so the result does not
  // depend on the Checker or on the views passed in.
  return Checker(source, builtIn).read(text);
}

}  // namespace quillons
