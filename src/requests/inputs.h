#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/input_limits.h"
#include "calc/cable_set.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"

namespace quillons {

// A value the tool cannot accept; its message is the one line the user sees. A value it quotes is
// quoted as excerpt() quotes it, so that the line stays short whatever was given.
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

// The longest assembly the tool takes, longestFeet or longestMetres.
float longestLength(LengthUnit unit);

// "2400", "2400MHz", "2.4G", "2.4GHz" (any case), at most keptDigits significant digits; the range
// is the job's rule. The option names the value in a refusal.
Frequency parseFrequency(std::string_view text, std::string_view option = "--frequency");
// A sweep's step in MHz, written as a frequency is ("10", "10MHz", "0.01G"): above 0 and at most
// 20000 MHz.
float parseFrequencyStep(std::string_view text);
// "50", "50ft", "30m" (any case), at most keptDigits significant digits and at most
// longestLength; a negative length is refused here, 0 by the job's rule.
Length parseLength(std::string_view text);
// 1-7, or a name: N, TYPE N, SMA, TNC, F, TYPE F, 7/8, 7/8 EIA, DIN, 7/16, 7/16 DIN, UHF.
int parseConnector(std::string_view text);
// "A,B" into two connectors.
std::pair<int, int> parseConnectorPair(std::string_view text);
// Watts from "100W", "250mW", "1.5kW" or "50dBm"; a bare number is watts. From 0.1 mW, the least
// the power out shows to its four decimals of a watt, to below 100 GW, where those four decimals
// would need more digits than a double keeps.
double parsePowerWatts(std::string_view text);
// A loss budget in dB ("3" or "3dB"): above 0 and at most largestExactResult, the most any loss
// can be.
float parseMaxLoss(std::string_view text);
// A fixed loss in dB ("0.4" or "0.4dB"): 0 up to largestExactResult.
float parseFixedLossDb(std::string_view text, std::string_view option);
// An efficiency in percent ("50" or "50%"), 0 to 100.
float parseMinEfficiency(std::string_view text);
// A velocity factor ("0.85"), lowestVelocityFactor to highestVelocityFactor.
float parseVelocityFactor(std::string_view text);
// A number of sweep points, 1 to 100000000.
int parsePointCount(std::string_view text);
// One cable by number or name (premium or standard, or a user cable's), in any case. The refusal
// lists what a cable may be written as: a number, the caller's otherForms, or a name.
int parseCable(std::string_view text, const CableSet& cables, std::string_view otherForms = "");
// Cable numbers from "1,3-5,RA20P-50": numbers, ranges and names (premium or standard, or a user
// cable's), in the order given, each once.
std::vector<int> parseCableList(std::string_view text, const CableSet& cables);

}  // namespace quillons
