#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace quillons {

// A cable's average power rating at one frequency of its own.
struct PowerRatingPoint {
  float mhz = 0;
  float watts = 0;
};

// A cable of the user's own, as read from a catalogue file.
struct UserCable {
  static constexpr std::size_t longestName = 15;  // what the tables' name column holds

  std::string name;        // shown in both modes
  float maxFrequency = 0;  // MHz; the highest job frequency that gets results
  // Point 0 is the origin, 0 MHz and 0 dB, as for the built-in cables; then the file's points.
  std::vector<float> frequencies;  // MHz, strictly increasing
  std::vector<float> values;       // dB per 100 ft at each point
  int vswrGroup = 0;  // the built-in VSWR group whose connector table it shares; 0 for none
  std::optional<float> velocityFactor =
      std::nullopt;  // lowestVelocityFactor to highestVelocityFactor
  std::vector<PowerRatingPoint> powerRating =
      {};  // strictly increasing in frequency; none if empty
};

struct UserCatalogue {
  std::string source;  // the file it was read from, as the user named it
  std::vector<UserCable> cables;
};

// A catalogue file checked whole: either its cables, or its problems, each one line that names the
// file, the cable and the field, and then no cable at all.
struct UserCatalogueReading {
  UserCatalogue catalogue;
  // Up to mostProblemsListed of them, then one line that counts the rest.
  std::vector<std::string> problems;
  std::size_t problemCount = 0;  // every problem found, listed or not
};

// Reads the text of a catalogue file (source names it in the problems):
//   {"cables": [{"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
//                "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, ...]}, ...]}
// vswrGroup is optional (a number 1-13, or null), and so are velocityFactor (a number, or null)
// and powerRating (a list of {"mhz": ..., "watts": ...}, or null). The fields "cable",
// "premiumName", "standardName" and "source", which the tool writes beside them, are not read; any
// other field is a problem, so that a misspelt one is never silently left out. An entry whose
// source is "built-in" is a built-in cable as the tool's cable list writes it, so that the list
// loads unedited: it is left out, and it is a problem when it is not that cable.
UserCatalogueReading readUserCatalogue(std::string_view text, std::string_view source,
                                       const Catalogue& builtIn);

}  // namespace quillons
