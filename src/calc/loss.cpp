#include "calc/loss.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/fixed_texts.h"

namespace quillons {
namespace {

float stored(double value) {
  return static_cast<float>(value);
}

struct Rounded {
  float value;
  long long hundredths;  // value times 100, rounded to the nearest whole
};

// Below 8,000,000 hundredths the value stored back as a float is within 0.48 hundredths of the
// whole it came from, so that whole is also the value times 100 rounded to the nearest.
constexpr double exactHundredthsBelow = 8e6;

// roundHundredths, with the whole hundredths it rounded to. A sweep rounds three values a row, so
// the common case takes neither a call nor a division: x * 100 + 0.5 is exact in a double, from 0
// on cutting off is floor, and the whole times the double nearest 0.01 stores as the float
// quotient whole / 100 does. Below 2^23 that quotient is never the middle between two floats
// (2^8 would have to divide 100 times an odd number), so it lies at least 2^28 / 100 units of a
// double's last place from one, and the product, within 2 units of it, rounds the same way.
Rounded roundedHundredths(float x) {
  const double scaled = static_cast<double>(x) * 100 + 0.5;
  if (scaled >= 0 && scaled < exactHundredthsBelow) {
    const auto whole = static_cast<long long>(scaled);
    return {stored(static_cast<double>(whole) * 0.01), whole};
  }
  const float value = stored(std::floor(scaled) / 100);
  return {value, shownHundredths(value)};
}

// Whether a double that is to be stored as a float lies within a few units of its last place of
// the middle between two floats: only there can two ways of computing it, each a few units from
// the exact value, store as different floats. For doubles in the range of normal floats.
bool nearFloatMidpoint(double x) {
  constexpr std::uint64_t dropped = (std::uint64_t{1} << 29) - 1;  // the bits a float drops
  constexpr std::uint64_t middle = std::uint64_t{1} << 28;
  constexpr std::uint64_t margin = 64;  // the ways below differ by less than 8 units
  std::uint64_t bits = 0;  // std::bit_cast is not in every library the core is built with
  std::memcpy(&bits, &x, sizeof bits);
  const std::uint64_t below = bits & dropped;
  return below + margin - middle <= 2 * margin;  // wraps round far below the middle
}

// The float of a value computed the fast way (a product with a reciprocal made once instead of a
// division, at most 8 units of the last place from the rule's own double when nothing cancels),
// or the float of the rule's own expression where the two might store differently.
template <class RulesOwn>
float storedAsTheRule(double fast, bool nothingCancels, RulesOwn rulesOwn) {
  if (nothingCancels && std::fabs(fast) >= std::numeric_limits<float>::min() &&
      !nearFloatMidpoint(fast))
    return stored(fast);
  return stored(rulesOwn());
}

struct Efficiency {
  float percent;
  long long hundredths;
};

// The share of the input power that leaves the assembly, from the rounded insertion loss.
Efficiency efficiencyOf(float insertionLoss) {
  const double hundredths =
      std::floor(10000 / std::pow(10.0, static_cast<double>(insertionLoss) / 10) + 0.5);
  return {stored(hundredths / 100), static_cast<long long>(hundredths)};
}

// From 43.02 dB on the efficiency rounds to 0 (10^4.302 is above 20,000).
constexpr long long efficiencyTableSize = 4302;

// The efficiency of a rounded insertion loss of so many hundredths, each worked out once by
// efficiencyOf from the very float the row holds and kept for the rest of the run: a sweep asks
// for the same few thousand values millions of times, and the power of ten would be its largest
// cost. Filled on first use of each entry, so that one table costs only its own rows; an entry
// is one word holding the percent's bits and the hundredths, 0 until it is filled.
Efficiency efficiencyOfRounded(const Rounded& loss) {
  if (loss.hundredths >= efficiencyTableSize) return {0, 0};
  if (loss.hundredths < 0) return efficiencyOf(loss.value);
  static std::atomic<std::uint64_t> table[efficiencyTableSize];
  std::atomic<std::uint64_t>& entry = table[loss.hundredths];
  std::uint64_t word = entry.load(std::memory_order_relaxed);
  if (word == 0) {
    const Efficiency computed = efficiencyOf(loss.value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &computed.percent, sizeof bits);
    word = static_cast<std::uint64_t>(bits) << 32 |
           static_cast<std::uint64_t>(computed.hundredths + 1);
    entry.store(word, std::memory_order_relaxed);
  }
  const auto bits = static_cast<std::uint32_t>(word >> 32);
  float percent = 0;
  std::memcpy(&percent, &bits, sizeof percent);
  return {percent, static_cast<long long>(word & 0xffffffffu) - 1};
}

// How many bands, from band 1, start at or below the frequency: the bands a lookup passes.
int bandsReached(const VswrGroup& group, float frequencyMhz) {
  int bands = 0;
  while (bands < VswrGroup::bandCount &&
         !(group.bandStart[static_cast<std::size_t>(bands + 1)] > frequencyMhz))
    ++bands;
  return bands;
}

// The loss of an assembly's connectors at a frequency, the same for every cable.
float connectorLossAt(float frequencyMhz) {
  return stored(0.05 * std::sqrt(static_cast<double>(frequencyMhz) / 1000));
}

}  // namespace

float roundHundredths(float x) {
  return roundedHundredths(x).value;
}

long long shownHundredths(float value) {
  if (std::fabs(value) < largestHundredthsValue)
    return std::llround(static_cast<double>(value) * 100);
  return value > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

RowCalculator::RowCalculator(const CableSet& cables, const JobSpec& job, CalcMode mode)
    : cables_(cables),
      mode_(mode),
      name_(mode == CalcMode::InsertionLossMode ? &CableRecord::premiumName
                                                : &CableRecord::standardName),
      lengthValue_(job.lengthValue),
      hundredthsOfLength_(static_cast<double>(job.lengthValue) / 100),
      metres_(job.lengthUnit == LengthUnit::Metres),
      feetPerMetre_(feetPerUnit(LengthUnit::Metres)),
      connector1_(job.connector1),
      connector2_(job.connector2),
      lengthClass_(job.lengthClass) {
  const CableCatalogue& grid = cables.catalogue().cables;
  frequencyMhz_ = job.frequencyMhz;
  gridUpper_ = static_cast<std::size_t>(job.gridUpper);
  gridLower_ = static_cast<std::size_t>(job.gridLower);
  lowFrequency_ = grid.referenceFrequency(job.gridLower);
  frequencyAboveLow_ = frequencyMhz_ - lowFrequency_;
  gridSpan_ = grid.referenceFrequency(job.gridUpper) - lowFrequency_;
  spanReciprocal_ = 1 / gridSpan_;
  shareOfSpan_ = frequencyAboveLow_ * spanReciprocal_;
  if (mode == CalcMode::InsertionLossMode) connectorLoss_ = connectorLossAt(frequencyMhz_);
}

void RowCalculator::setFrequency(float frequencyMhz) {
  // The points of a sweep are close together: most share the bracket of the one before.
  const CableCatalogue& cables = cables_.catalogue().cables;
  const int previous = static_cast<int>(gridUpper_);
  const bool sameBracket =
      cables.referenceFrequency(previous) >= frequencyMhz &&
      (previous == 1 || cables.referenceFrequency(previous - 1) < frequencyMhz);
  frequencyMhz_ = frequencyMhz;
  if (!sameBracket) {
    const int upper = gridUpper(cables, frequencyMhz);
    gridUpper_ = static_cast<std::size_t>(upper);
    gridLower_ = static_cast<std::size_t>(upper - 1);
    lowFrequency_ = cables.referenceFrequency(upper - 1);
    gridSpan_ = cables.referenceFrequency(upper) - lowFrequency_;
    spanReciprocal_ = 1 / gridSpan_;
  }
  frequencyAboveLow_ = frequencyMhz_ - lowFrequency_;
  shareOfSpan_ = frequencyAboveLow_ * spanReciprocal_;
  if (mode_ == CalcMode::InsertionLossMode) connectorLoss_ = connectorLossAt(frequencyMhz_);
}

bool RowCalculator::startRow(int cable, std::string_view name, float maxFrequency,
                             ResultRow& row) const {
  row.cableNumber = cable;
  row.name = name;
  row.reflectiveLoss = 0;
  row.connectorLoss = 0;
  row.unavailableCode = 0;
  row.insertionLoss = 0;
  row.efficiency = 0;
  row.hundredths.insertionLoss = 0;
  row.hundredths.efficiency = 0;

  // A cable rated below the frequency shows only its message, so its values need not be computed.
  if (maxFrequency < frequencyMhz_) {
    row.status = RowStatus::FrequencyTooHigh;
    row.message = tooHighMessage;
    row.attenuationPer100 = 0;
    row.totalAttenuation = 0;
    row.hundredths.attenuationPer100 = 0;
    row.hundredths.totalAttenuation = 0;
    return false;
  }
  row.status = RowStatus::Values;
  row.message = {};
  return true;
}

void RowCalculator::finishAttenuation(float per100, ResultRow& row) const {
  if (metres_) per100 = stored(static_cast<double>(per100) * feetPerMetre_);
  // The product of two floats is exact in a double, so only the hundredth part may differ.
  const float total = storedAsTheRule(static_cast<double>(per100) * hundredthsOfLength_, true, [&] {
    return static_cast<double>(per100) * lengthValue_ / 100;
  });

  const Rounded shownPer100 = roundedHundredths(per100);
  const Rounded shownTotal = roundedHundredths(total);
  row.attenuationPer100 = shownPer100.value;
  row.totalAttenuation = shownTotal.value;
  row.hundredths.attenuationPer100 = shownPer100.hundredths;
  row.hundredths.totalAttenuation = shownTotal.hundredths;
}

// Linear between the two points around the frequency, in the order of the rule:
// V[lo] + (V[hi] - V[lo]) * (F - R[lo]) / (R[hi] - R[lo]). The built-in cables share the reference
// grid and the bracket worked out for the frequency; a user cable has points of its own.
void RowCalculator::attenuation(int cable, ResultRow& row) const {
  if (cables_.isUser(cable)) return userAttenuation(cable, row);
  const CableRecord& record = cables_.catalogue().cables.cable(cable);
  if (!startRow(cable, record.*name_, record.maxFrequency, row)) return;
  const double lowValue = record.values[gridLower_];
  const double rise = record.values[gridUpper_] - lowValue;
  finishAttenuation(
      storedAsTheRule(lowValue + rise * shareOfSpan_,
                      lowValue >= 0 && rise >= 0 && shareOfSpan_ >= 0,
                      [&] { return lowValue + rise * frequencyAboveLow_ / gridSpan_; }),
      row);
}

void RowCalculator::userAttenuation(int cable, ResultRow& row) const {
  const CableCurve curve = cables_.curve(cable);
  if (!startRow(cable, cables_.name(cable, mode_), curve.maxFrequency, row)) return;
  const auto upper = static_cast<std::size_t>(upperPoint(curve, frequencyMhz_));
  const double lowFrequency = curve.frequencies[upper - 1];
  const double lowValue = curve.values[upper - 1];
  finishAttenuation(
      stored(lowValue + (curve.values[upper] - lowValue) * (frequencyMhz_ - lowFrequency) /
                            (curve.frequencies[upper] - lowFrequency)),
      row);
}

std::optional<float> lookupEndVswr(const VswrGroup& group, int connector, int lengthClass,
                                   float frequencyMhz) {
  const auto& bands =
      group.vswr[static_cast<std::size_t>(connector)][static_cast<std::size_t>(lengthClass)];
  float value = 0;
  for (std::size_t band = 1; band <= VswrGroup::bandCount; ++band) {
    if (group.bandStart[band] > frequencyMhz) break;
    value = bands[band];
    if (value == 0) return std::nullopt;
  }
  return value;
}

void RowCalculator::completeInsertionLoss(ResultRow& row) {
  if (mode_ == CalcMode::InsertionLossMode) {
    // A table beyond the rating of the cable it was measured on would be invented data; the
    // built-in cables' own ratings have stopped their rows before this.
    const int groupNumber = cables_.vswrGroup(row.cableNumber);
    if (groupNumber == 0 ||
        (cables_.isUser(row.cableNumber) &&
         frequencyMhz_ > cables_.catalogue().cables.cable(groupNumber).maxFrequency)) {
      row.status = RowStatus::NoConnectorData;
      row.message = noConnectorDataMessage;
      return;
    }
    const auto groupIndex = static_cast<std::size_t>(groupNumber);
    const VswrGroup& group = cables_.catalogue().vswrGroups[groupIndex];
    EndsOfBand& ends = ends_[groupIndex];
    const int bands = bandsReached(group, frequencyMhz_);
    if (ends.bandsReached != bands) {
      ends = EndsOfBand{bands, 0, 0};
      float halfReflection[3] = {0, 0, 0};
      const int connectors[3] = {0, connector1_, connector2_};
      for (int end = 1; end <= 2; ++end) {
        const std::optional<float> vswr =
            lookupEndVswr(group, connectors[end], lengthClass_, frequencyMhz_);
        if (!vswr) {
          ends.unavailableCode += end;
          continue;
        }
        halfReflection[end] =
            stored((static_cast<double>(*vswr) - 1) / (2 * static_cast<double>(*vswr) + 2));
      }
      if (ends.unavailableCode == 0) {
        const float reflection = stored(static_cast<double>(halfReflection[1]) + halfReflection[2]);
        const double squared = static_cast<double>(reflection) * reflection;
        ends.reflectiveLoss = stored(10 * std::log(1 / (1 - squared)) / std::log(10.0));
      }
    }
    if (ends.unavailableCode != 0) {
      row.unavailableCode += ends.unavailableCode;
      row.status = RowStatus::ConnectorNotAvailable;
      row.message =
          cables_.catalogue().availabilityMessages[static_cast<std::size_t>(row.unavailableCode)];
      return;
    }
    row.reflectiveLoss = ends.reflectiveLoss;
    row.connectorLoss = connectorLoss_;
  }
  // In attenuation mode the sum is the rounded total itself, which rounds to itself again.
  const Rounded insertionLoss =
      mode_ == CalcMode::InsertionLossMode
          ? roundedHundredths(stored(static_cast<double>(row.totalAttenuation) +
                                     row.reflectiveLoss + static_cast<double>(row.connectorLoss)))
          : Rounded{row.totalAttenuation, row.hundredths.totalAttenuation};
  const Efficiency efficiency = efficiencyOfRounded(insertionLoss);
  row.insertionLoss = insertionLoss.value;
  row.efficiency = efficiency.percent;
  row.hundredths.insertionLoss = insertionLoss.hundredths;
  row.hundredths.efficiency = efficiency.hundredths;
}

// A sweep asks for tens of millions of rows: the steps of one are inlined into it, since the calls
// between them cost more than most of the steps themselves.
[[gnu::flatten]] void RowCalculator::row(int cable, ResultRow& row) {
  attenuation(cable, row);
  if (row.status != RowStatus::FrequencyTooHigh) completeInsertionLoss(row);
}

[[gnu::flatten]] void RowCalculator::rows(std::span<const int> cables, std::span<ResultRow> rows) {
  for (std::size_t c = 0; c < cables.size(); ++c) row(cables[c], rows[c]);
}

ResultRow computeAttenuation(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                             int cable) {
  return RowCalculator(catalogue, job, mode).attenuation(cable);
}

void computeInsertionLoss(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                          ResultRow& row) {
  RowCalculator(catalogue, job, mode).completeInsertionLoss(row);
}

ResultRow computeResultRow(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                           int cable) {
  return RowCalculator(catalogue, job, mode).row(cable);
}

float efficiencyPercent(float insertionLoss) {
  return efficiencyOf(insertionLoss).percent;
}

}  // namespace quillons
