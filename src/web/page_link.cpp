// The page's Link view and the user's catalogue file, over the tool's own readers and writers.
#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/text_services.h"
#include "calc/job_rules.h"
#include "requests/cable_source.h"
#include "requests/link_arguments.h"
#include "requests/link_file.h"
#include "requests/link_output.h"
#include "web/page_model.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// The segment is added only when the message begins with its number: "segment 2: ..." gives 2, and
// a refusal of the whole link has no such key.
Json refusalJson(const InputError& error) {
  // One line, as the tool writes it: whatever the user typed, control characters shown escaped.
  Json refusal = {{"refusal", escapeControlCharacters(error.what())}};
  if (const std::optional<int> segment = partNamed(error.what(), "segment "))
    refusal["segment"] = *segment;
  return refusal;
}

// Reading and computing are finished before anything is written, and an InputError from either
// passes to the caller, so no partial text is returned.
std::string linkText(const CableSet& cables, const LinkArguments& arguments, Format format) {
  std::ostringstream out;
  writeLink(out, computeLink(cables, linkFromArguments(arguments, cables)), cables, format);
  return out.str();
}

// A fixed loss as its field takes it: "0.4", or "0.2@100,0.4@2400" (MHz) for one that changes with
// frequency.
std::string lossField(const FixedLoss& loss) {
  // Without points the loss is the same at all frequencies, and the number stands alone.
  if (loss.points.empty()) return fmt::format("{}", loss.db);
  std::string text;
  for (const LossPoint& point : loss.points) {
    if (!text.empty()) text += ',';
    text += fmt::format("{}@{}", point.db, point.mhz);
  }
  return text;
}

// Keeps the digits as typed, so 2.4 in GHz comes back as "2.4GHz" and not as 2400. The typed text
// must not be empty, or the field would hold a bare unit; linkFileJson checks this first.
std::string frequencyField(const Frequency& frequency) {
  return frequency.typed + (frequency.unit == FrequencyUnit::GHz ? "GHz" : "MHz");
}

}  // namespace

// Reads the number between the prefix and a colon or space: with "segment ", the text "segment 12:
// too long" gives 12. There is none when no digit follows, when the text ends after the digits, or
// when another character comes next, as in "segment 12th".
std::optional<int> partNamed(std::string_view refusal, std::string_view prefix) {
  if (!refusal.starts_with(prefix)) return std::nullopt;
  int number = 0;
  std::size_t at = prefix.size();
  // The cast matters: isdigit is undefined for a negative char, which a byte of UTF-8 text can be.
  for (; at < refusal.size() && std::isdigit(static_cast<unsigned char>(refusal[at])); ++at)
    number = number * 10 + (refusal[at] - '0');
  if (at == prefix.size() || at == refusal.size() || (refusal[at] != ':' && refusal[at] != ' '))
    return std::nullopt;
  return number;
}

// Finds the reason by repeating the checks in order, not from the message's wording, and the first
// that applies wins. It presumes that the link was refused: for an accepted one it would still
// return a reason.
std::string linkReason(const CableSet& cables, const LinkArguments& arguments,
                       std::optional<int> segment) {
  const AfterLossArguments& load = arguments.afterLoss;
  // Checked before the fields are read, since a failure to read them is reported only as "field".
  if (!load.loadSwr.empty() && !load.loadReturnLoss.empty()) return "load-twice";
  LinkRequest request;
  try {
    request = linkFromArguments(arguments, cables);
  } catch (const InputError&) {
    return "field";
  }
  const float mhz = request.frequency.mhz;
  if (mhz < lowestFrequencyMhz || mhz > highestFrequencyMhz) return "field";
  // Segments count from 1. A refusal that names none, or one the request lacks, is put down to the
  // total. The test for less than 1 comes before the cast, which would turn a negative number into
  // a huge one.
  if (!segment || *segment < 1 || static_cast<std::size_t>(*segment) > request.segments.size())
    return "total-too-large";
  const SegmentRequest& given = request.segments[static_cast<std::size_t>(*segment - 1)];
  // The cable comes before the connectors, so it is the one named when the frequency is above
  // both.
  if (mhz > cables.maxFrequency(given.cable)) return "cable-rated-below";
  const auto& connectors = cables.catalogue().connectors;
  for (int connector : {given.connector1, given.connector2}) {
    if (mhz > connectors[static_cast<std::size_t>(connector)].maxFrequency)
      return "connector-rated-below";
  }
  // Reached by elimination: the frequency is within the limits of the cable and both connectors.
  return "no-connector-data";
}

std::string catalogueReadingJson(const UserCatalogueReading& reading) {
  // A reading with any problem gives no cables at all. The count is the reading's own and is not
  // taken from the length of the list.
  if (!reading.problems.empty()) {
    Json problems = Json::array();
    for (const std::string& problem : reading.problems)
      problems.push_back(escapeControlCharacters(problem));
    return Json{{"problems", std::move(problems)}, {"count", reading.problemCount}}.dump();
  }
  Json cables = Json::array();
  // The user's cables follow the built-in ones: the increment comes before use, so the first gets
  // cableCount + 1.
  int number = CableCatalogue::cableCount;
  for (const UserCable& cable : reading.catalogue.cables) {
    // Group 0 means that the cable has no connector table, and is passed on as null.
    Json group = cable.vswrGroup == 0 ? Json(nullptr) : Json(cable.vswrGroup);
    cables.push_back({{"cable", ++number},
                      {"name", cable.name},
                      {"maxFrequency", jsonNumber(cable.maxFrequency)},
                      {"vswrGroup", std::move(group)}});
  }
  return Json{{"source", reading.catalogue.source}, {"cables", std::move(cables)}}.dump();
}

std::string linkChoicesJson(const CableSet& cables) {
  Json listed = Json::array();
  // Only cables listed for insertion loss are offered, under the numbers they have in the cable
  // set.
  for (int cable : cables.cablesOf(CalcMode::InsertionLossMode)) {
    listed.push_back({{"cable", cable},
                      {"name", cables.premiumName(cable)},
                      {"source", sourceName(cables, cable)}});
  }
  Json connectors = Json::array();
  // Connectors are numbered from 1 up to and including connectorCount, and the number is itself
  // the index into the array.
  for (int c = 1; c <= Catalogue::connectorCount; ++c) {
    const ConnectorType& type = cables.catalogue().connectors[static_cast<std::size_t>(c)];
    connectors.push_back({{"number", c}, {"name", type.name}});
  }
  return Json{{"cables", std::move(listed)}, {"connectors", std::move(connectors)}}.dump();
}

std::string linkJson(const CableSet& cables, const LinkArguments& arguments) {
  try {
    return linkText(cables, arguments, Format::Json);
  } catch (const InputError& error) {
    Json refusal = refusalJson(error);
    // The reason is worked out from the same arguments that were refused, with the segment read
    // from the message.
    refusal["reason"] = linkReason(cables, arguments, partNamed(error.what(), "segment "));
    return refusal.dump();
  }
}

// An empty text stands for a refusal; linkJson gives the reason for the same arguments.
std::string linkDownload(const CableSet& cables, const LinkArguments& arguments, Format format) {
  try {
    return linkText(cables, arguments, format);
  } catch (const InputError&) {
    return "";
  }
}

// Reads the file into the fields' texts without computing the link, so a loss that cannot be
// computed shows only when the fields are used.
std::string linkFileJson(const CableSet& cables, std::string_view text, std::string_view source,
                         bool acrossFrequency) {
  LinkRequest request;
  try {
    request = readLinkFile(text, source, cables, acrossFrequency);
  } catch (const InputError& error) {
    return Json{{"refusal", escapeControlCharacters(error.what())}}.dump();
  }
  Json segments = Json::array();
  for (const SegmentRequest& segment : request.segments) {
    // The cable goes out by name, not number, and the length as one text with its unit attached.
    segments.push_back({{"cable", cables.premiumName(segment.cable)},
                        {"length", csvNumber(segment.length.value) +
                                       std::string(lengthUnitName(segment.length.unit))},
                        {"connector1", segment.connector1},
                        {"connector2", segment.connector2}});
  }
  Json losses = Json::array();
  for (const FixedLoss& loss : request.losses)
    losses.push_back({{"db", lossField(loss)}, {"label", loss.label}});
  const AfterLossArguments& given = request.afterLossText;
  // Across frequency a file may leave its frequency out: the field then stays as it was.
  const bool hasFrequency = !request.frequency.typed.empty();
  return Json{{"link",
               {{"frequency", hasFrequency ? Json(frequencyField(request.frequency)) : Json()},
                {"segments", std::move(segments)},
                {"losses", std::move(losses)},
                {"power", request.powerText},
                {"loadSwr", given.loadSwr},
                {"loadReturnLoss", given.loadReturnLoss},
                {"velocityFactor", given.velocityFactor}}}}
      .dump();
}

}  // namespace quillons
