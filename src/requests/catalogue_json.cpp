#include "requests/catalogue_json.h"

#include "requests/cable_source.h"
#include "requests/table_output.h"

namespace quillons {

using Json = nlohmann::ordered_json;

Json catalogueEntry(const CableSet& cables, int cable) {
  Json entry = {{"cable", cable},
                {"name", cables.premiumName(cable)},
                {"premiumName", cables.premiumName(cable)},
                {"standardName", cables.standardName(cable)},
                {"source", sourceName(cables, cable)},
                {"maxFrequencyMhz", jsonNumber(cables.maxFrequency(cable))}};
  const int group = cables.vswrGroup(cable);
  entry["vswrGroup"] = group != 0 ? Json(group) : Json(nullptr);
  // A built-in cable's 0 after its last value means no value there: the points stop before it.
  const CableCurve curve = cables.curve(cable);
  Json points = Json::array();
  for (std::size_t k = 1; k < curve.frequencies.size(); ++k) {
    if (!cables.isUser(cable) && curve.values[k] == 0) break;
    points.push_back(
        {{"mhz", jsonNumber(curve.frequencies[k])}, {"dbPer100ft", jsonNumber(curve.values[k])}});
  }
  entry["attenuation"] = std::move(points);
  // null says "none", as a catalogue file may: the built-in cables give neither.
  const std::optional<float> velocityFactor = cables.velocityFactor(cable);
  entry["velocityFactor"] = velocityFactor ? jsonNumber(*velocityFactor) : Json(nullptr);
  Json rating = Json::array();
  for (const PowerRatingPoint& point : cables.powerRating(cable))
    rating.push_back({{"mhz", jsonNumber(point.mhz)}, {"watts", jsonNumber(point.watts)}});
  entry["powerRating"] = rating.empty() ? Json(nullptr) : std::move(rating);
  return entry;
}

}  // namespace quillons
