#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cable_set.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"

namespace quillons {

// A value the tool cannot accept; its message is the one line the user sees.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Frequency {
  float mhz = 0;
  std::string typed;  // the number as given, without its unit
  FrequencyUnit unit = FrequencyUnit::MHz;
};

struct Length {
  float value = 0;
  LengthUnit unit = LengthUnit::Feet;
};

// "2400", "2400MHz", "2.4G", "2.4GHz" (any case); not range-checked.
Frequency parseFrequency(std::string_view text);
// "50", "50ft", "30m" (any case); not range-checked.
Length parseLength(std::string_view text);
// 1-7, or a name: N, TYPE N, SMA, TNC, F, TYPE F, 7/8, 7/8 EIA, DIN, 7/16, 7/16 DIN, UHF.
int parseConnector(std::string_view text);
// "A,B" into two connectors.
std::pair<int, int> parseConnectorPair(std::string_view text);
// Watts from "100W", "250mW" or "50dBm"; a plain number is watts.
double parsePowerWatts(std::string_view text);
// Cable numbers from "1,3-5,RA20P-50": numbers, ranges and names (premium or standard, or a user
// cable's), in the order given, each once.
std::vector<int> parseCableList(std::string_view text, const CableSet& cables);

}  // namespace quillons
