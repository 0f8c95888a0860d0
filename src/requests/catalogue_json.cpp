#include "requests/catalogue_json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "requests/cable_source.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

Json shortest(float value) {
  const double read = std::stod(fmt::format("{}", value));
  if (read == std::floor(read) && std::fabs(read) < 1e15) return static_cast<std::int64_t>(read);
  return read;
}

}  // namespace

Json catalogueEntry(const CableSet& cables, int cable) {
  Json entry = {{"cable", cable},
                {"name", cables.premiumName(cable)},
                {"premiumName", cables.premiumName(cable)},
                {"standardName", cables.standardName(cable)},
                {"source", sourceName(cables, cable)},
                {"maxFrequencyMhz", shortest(cables.maxFrequency(cable))}};
  const int group = cables.vswrGroup(cable);
  entry["vswrGroup"] = group != 0 ? Json(group) : Json(nullptr);
  // A built-in cable's 0 after its last value means no value there: the points stop before it.
  const CableCurve curve = cables.curve(cable);
  Json points = Json::array();
  for (std::size_t k = 1; k < curve.frequencies.size(); ++k) {
    if (!cables.isUser(cable) && curve.values[k] == 0) break;
    points.push_back(
        {{"mhz", shortest(curve.frequencies[k])}, {"dbPer100ft", shortest(curve.values[k])}});
  }
  entry["attenuation"] = std::move(points);
  return entry;
}

}  // namespace quillons
