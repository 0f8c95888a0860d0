/*
 * Reads a link from JSON into a LinkRequest, or refuses it with an error that names the source
 * and, where there is one, the place in it. LinkReader walks the document from the top, turns
 * numbers and texts alike into words, and hands these to the text parsers. Those calls run inside
 * within, which adds the place to a plain InputError and lets a FileRefusal, already placed, go
 * through. For a single frequency the finished link is also computed once as a check.
 */
#include "requests/link_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "base/text_services.h"
#include "catalogue/user_json.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

// A refusal that already says where in the file it is.
class FileRefusal : public InputError {
 public:
  using InputError::InputError;
};

class LinkReader {
 public:
  LinkReader(std::string_view source, const CableSet& cables, bool acrossFrequency)
      : source_(source), cables_(cables), acrossFrequency_(acrossFrequency) {}

  // Each step may assume what the earlier ones refused: the document is an object before its
  // fields are looked up, and the lists are arrays of allowed size before their elements are read.
  LinkRequest read(std::string_view text) {
    const UserJson json = readUserJson(text);
    if (!json.problem.empty()) refuse("", json.problem);
    const Json& document = json.document;
    if (!document.is_object()) refuse("", "must be a JSON object with a frequency and segments");
    // The first list holds the fields that are read. Those in the second are accepted but ignored,
    // and any other field is refused.
    onlyFields(
        document, "",
        {"frequency", "segments", "losses", "power", "loadSwr", "loadReturnLoss", "velocityFactor"},
        {"frequencyMhz", "userCatalogue", "powerIn", "junctions", "total", "rows"});
    LinkRequest request;
    // Across frequency the sweep's frequencies take the place of the file's, which may be left out.
    if (!acrossFrequency_ || document.contains("frequency")) {
      // Across frequency, a frequency that the file does give is still parsed, and a bad one
      // refused.
      request.frequency = within("frequency", [&] {
        return parseFrequency(numberOrText(required(document, "frequency", ""), "frequency"),
                              "the link");
      });
    }
    const Json& segments = required(document, "segments", "");
    if (!segments.is_array() || segments.empty())
      refuse("segments", "must be a list of at least one segment");
    // Losses may be left out, but a null is refused as not being a list. For the power and load
    // fields below, null counts as left out.
    const auto losses = document.find("losses");
    if (losses != document.end() && !losses->is_array())
      refuse("losses", "must be a list of {\"db\": ..., \"label\": ...}");
    within("",
           [&] { checkLinkSize(segments.size(), losses == document.end() ? 0 : losses->size()); });
    for (std::size_t i = 0; i < segments.size(); ++i)
      request.segments.push_back(segment(segments[i], fmt::format("segment {}", i + 1)));
    if (losses != document.end()) {
      for (std::size_t i = 0; i < losses->size(); ++i)
        request.losses.push_back(loss((*losses)[i], fmt::format("loss {}", i + 1)));
    }
    if (const auto power = document.find("power"); power != document.end() && !power->is_null()) {
      request.powerText = numberOrText(*power, "power");
      request.powerWatts = within("power", [&] { return parsePowerWatts(request.powerText); });
    }
    // An empty text stands for a field that is absent or null, the same as an option that was not
    // given.
    const auto given = [&](std::string_view key) {
      const auto found = document.find(key);
      return found == document.end() || found->is_null() ? std::string()
                                                         : numberOrText(*found, key);
    };
    // Filled by position, so the three must follow the order of the fields of AfterLossArguments.
    request.afterLossText = {given("loadSwr"), given("loadReturnLoss"), given("velocityFactor")};
    request.afterLoss = within("", [&] { return afterLossFromArguments(request.afterLossText); });
    // What the calculator refuses of the link is refused here too, so that every refusal of a
    // file names the file.
    if (!acrossFrequency_) within("", [&] { computeLink(cables_, request); });
    // The trial's result is dropped. Across frequency there is no trial, as the request may have
    // no frequency yet.
    return request;
  }

 private:
  // An empty place leaves only the file and the reason. As this does not return, callers can use
  // it as the last statement of a function that has a result.
  [[noreturn]] void refuse(std::string_view where, std::string_view what) const {
    const std::string file = shownFileName(source_);
    throw FileRefusal(where.empty() ? fmt::format("{}: {}", file, what)
                                    : fmt::format("{}: {}: {}", file, where, what));
  }

  // The tool's own refusal of a value, said of the place it came from.
  template <class Read>
  std::invoke_result_t<Read> within(std::string_view where, Read read) const {
    // The FileRefusal handler must stand first, because InputError is its base and would catch it
    // too. A value refused by numberOrText inside a within would otherwise have the file and place
    // put before it twice.
    try {
      return read();
    } catch (const FileRefusal&) {
      throw;
    } catch (const InputError& error) {
      refuse(where, error.what());
    }
  }

  // Refuses at the first field found in neither list, naming it after its place, as in "segment 2
  // colour".
  void onlyFields(const Json& object, std::string_view where,
                  std::initializer_list<std::string_view> read,
                  std::initializer_list<std::string_view> written) const {
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      const auto known = [&](std::initializer_list<std::string_view> keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
      };
      if (!known(read) && !known(written)) {
        const std::string shownKey = excerpt(key);
        refuse(where.empty() ? shownKey : fmt::format("{} {}", where, shownKey), "unknown field");
      }
    }
  }

  // Only absence is refused here; a null is returned like any value and left to the caller's type
  // checks. The reference points into the document, which has to outlive it.
  const Json& required(const Json& object, const char* key, std::string_view where) const {
    const auto found = object.find(key);
    if (found == object.end())
      refuse(where.empty() ? std::string(key) : fmt::format("{} {}", where, key), "missing");
    return *found;
  }

  // A text as it is, a number as its shortest decimal: both read as the command line's words.
  std::string numberOrText(const Json& value, std::string_view where) const {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    // What is left for the last branch is true, false or null, shown as written.
    const std::string shown = value.is_array()    ? "a list"
                              : value.is_object() ? "an object"
                                                  : excerpt(value.dump());
    refuse(where, "must be a text or a number (not " + shown + ")");
  }

  SegmentRequest segment(const Json& given, const std::string& where) const {
    if (!given.is_object())
      refuse(where, "must be {\"cable\": ..., \"length\": ..., \"connectors\": [..., ...]}");
    onlyFields(given, where, {"cable", "length", "connectors"},
               {"cableNumber", "name", "source", "lengthClass", "vswr", "attenuationPer100",
                "totalAttenuation", "insertionLoss", "efficiency", "reflectiveLoss",
                "connectorLoss", "velocityFactor", "velocityFactorSource", "delayNs",
                "electricalLengthDegrees", "electricalLengthWavelengths"});
    SegmentRequest segment;
    const Json& cable = required(given, "cable", where);
    // JSON tells 1 from 1.0, so 1.0 is refused although its value is whole. A text passes this
    // test and is left to parseCable.
    if (cable.is_number() && !cable.is_number_integer()) refuse(where, "cable: must be whole");
    segment.cable = within(where, [&] { return parseCable(numberOrText(cable, where), cables_); });
    segment.length = within(where, [&] {
      return parseLength(numberOrText(required(given, "length", where), where + " length"));
    });
    const Json& connectors = required(given, "connectors", where);
    std::pair<int, int> pair;
    // Takes one text such as "N,SMA" or a list of exactly two, whose elements may each be a text
    // or a number. The first belongs to the end that faces the segment before.
    if (connectors.is_string()) {
      pair = within(where, [&] { return parseConnectorPair(connectors.get<std::string>()); });
    } else if (connectors.is_array() && connectors.size() == 2) {
      pair.first = within(where, [&] {
        return parseConnector(numberOrText(connectors[0], where + " connectors"));
      });
      pair.second = within(where, [&] {
        return parseConnector(numberOrText(connectors[1], where + " connectors"));
      });
    } else {
      refuse(where + " connectors", "must be two connectors, one for each end: [\"N\", \"SMA\"]");
    }
    segment.connector1 = pair.first;
    segment.connector2 = pair.second;
    return segment;
  }

  FixedLoss loss(const Json& given, const std::string& where) const {
    if (!given.is_object()) refuse(where, "must be {\"db\": ..., \"label\": ...}");
    onlyFields(given, where, {"db", "label"}, {"dbAtFrequency"});
    const Json& label = required(given, "label", where);
    // Unlike most values here, the label is not taken from a number: 5 is refused and "5" is read.
    if (!label.is_string()) refuse(where + " label", "must be a text");
    FixedLoss loss{0, {}, trimBlanks(label.get<std::string>())};
    const Json& db = required(given, "db", where);
    if (db.is_array()) {
      loss.points = lossPoints(db, where + " db");
    } else {
      // Not done with within, so that a value of the wrong type and a loss that cannot be parsed
      // get the same message. FileRefusal is an InputError and is caught here too.
      try {
        loss.db = parseFixedLossDb(numberOrText(db, where + " db"), "db");
      } catch (const InputError&) {
        refuse(where, "db must be a loss of 0 dB or more, and label its name");
      }
    }
    // Checked after the loss, so when both are wrong the loss is reported.
    if (const std::optional<std::string> problem = labelProblem(loss.label))
      refuse(where + " label", *problem);
    return loss;
  }

  // [{"mhz": 100, "db": 0.2}, {"mhz": 2400, "db": 0.4}, ...]: a loss that changes with frequency.
  std::vector<LossPoint> lossPoints(const Json& given, const std::string& where) const {
    // Counts before reading, so a very long list is refused at once. A list of a single point is
    // refused too.
    within(where, [&] { checkLossPointCount(given.size()); });
    std::vector<LossPoint> points;
    for (std::size_t i = 0; i < given.size(); ++i) {
      const std::string point = fmt::format("{} point {}", where, i + 1);
      const Json& item = given[i];
      if (!item.is_object()) refuse(point, "must be {\"mhz\": ..., \"db\": ...}");
      // No field of a point is accepted and ignored, so anything besides these two is refused.
      onlyFields(item, point, {"mhz", "db"}, {});
      const float mhz = within(point, [&] {
        return parseFrequency(numberOrText(required(item, "mhz", point), point + " mhz"), "mhz")
            .mhz;
      });
      const float db = within(point, [&] {
        return parseFixedLossDb(numberOrText(required(item, "db", point), point + " db"), "db");
      });
      points.push_back({mhz, db});
    }
    // The order of the points can only be judged once all are read, so this refusal names the list
    // and not one point.
    within(where, [&] { checkLossPoints(points); });
    return points;
  }

  std::string source_;
  // Held by reference, so the set must outlive the reader; the source name is copied.
  const CableSet& cables_;
  bool acrossFrequency_;
};

}  // namespace

// The reader lives for this one call. source is only used to name the file in refusals and is not
// opened.
LinkRequest readLinkFile(std::string_view text, std::string_view source, const CableSet& cables,
                         bool acrossFrequency) {
  return LinkReader(source, cables, acrossFrequency).read(text);
}

}  // namespace quillons
