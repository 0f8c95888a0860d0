// The row calculation against the rules written out plainly, one formula after the other with a
// fresh job for every row: the same bits in every field, for every reference frequency and
// thousands of random jobs, in both modes and both units, one row at a time and along sweeps.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_texts.h"
#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

float stored(double value) {
  return static_cast<float>(value);
}

float plainRoundHundredths(float x) {
  return stored(std::floor(static_cast<double>(x) * 100 + 0.5) / 100);
}

std::optional<float> plainEndVswr(const VswrGroup& group, int connector, int lengthClass,
                                  float frequencyMhz) {
  float value = 0;
  for (std::size_t band = 1; band <= VswrGroup::bandCount; ++band) {
    if (group.bandStart[band] > frequencyMhz) break;
    value =
        group
            .vswr[static_cast<std::size_t>(connector)][static_cast<std::size_t>(lengthClass)][band];
    if (value == 0) return std::nullopt;
  }
  return value;
}

ResultRow plainRow(const Catalogue& catalogue, const JobSpec& job, CalcMode mode, int cable) {
  const CableRecord& record = catalogue.cables.cable(cable);
  ResultRow row;
  row.cableNumber = cable;
  row.name = mode == CalcMode::InsertionLossMode ? record.premiumName : record.standardName;
  if (record.maxFrequency < job.frequencyMhz) {
    row.status = RowStatus::FrequencyTooHigh;
    row.message = tooHighMessage;
    return row;
  }
  const auto hi = static_cast<std::size_t>(job.gridUpper);
  const auto lo = static_cast<std::size_t>(job.gridLower);
  const double lowFrequency = catalogue.cables.referenceFrequency(job.gridLower);
  const double highFrequency = catalogue.cables.referenceFrequency(job.gridUpper);
  float per100 =
      stored(record.values[lo] +
             (static_cast<double>(record.values[hi]) - static_cast<double>(record.values[lo])) *
                 (job.frequencyMhz - lowFrequency) / (highFrequency - lowFrequency));
  if (job.lengthUnit == LengthUnit::Metres)
    per100 = stored(static_cast<double>(per100) * static_cast<double>(3.281f));
  const float total = stored(static_cast<double>(per100) * job.lengthValue / 100);
  row.attenuationPer100 = plainRoundHundredths(per100);
  row.totalAttenuation = plainRoundHundredths(total);

  if (mode == CalcMode::InsertionLossMode) {
    const VswrGroup& group = catalogue.vswrGroups[static_cast<std::size_t>(cable)];
    float half[3] = {0, 0, 0};
    const int connectors[3] = {0, job.connector1, job.connector2};
    for (int end = 1; end <= 2; ++end) {
      const std::optional<float> vswr =
          plainEndVswr(group, connectors[end], job.lengthClass, job.frequencyMhz);
      if (!vswr) {
        row.unavailableCode += end;
        continue;
      }
      half[end] = stored((static_cast<double>(*vswr) - 1) / (2 * static_cast<double>(*vswr) + 2));
    }
    if (row.unavailableCode != 0) {
      row.status = RowStatus::ConnectorNotAvailable;
      row.message = catalogue.availabilityMessages[static_cast<std::size_t>(row.unavailableCode)];
      return row;
    }
    const float reflection = stored(static_cast<double>(half[1]) + half[2]);
    row.reflectiveLoss = stored(
        10 * std::log(1 / (1 - static_cast<double>(reflection) * reflection)) / std::log(10.0));
    row.connectorLoss = stored(0.05 * std::sqrt(static_cast<double>(job.frequencyMhz) / 1000));
  }
  row.insertionLoss =
      plainRoundHundredths(stored(static_cast<double>(row.totalAttenuation) + row.reflectiveLoss +
                                  static_cast<double>(row.connectorLoss)));
  row.efficiency = stored(
      std::floor(10000 / std::pow(10.0, static_cast<double>(row.insertionLoss) / 10) + 0.5) / 100);
  return row;
}

// The hundredths every output writes: the value times 100, rounded to the nearest, while a long
// long holds them.
long long plainHundredths(float value) {
  if (std::fabs(value) >= 1e15f) return value > 0 ? LLONG_MAX : LLONG_MIN;
  return std::llround(static_cast<double>(value) * 100);
}

// Every field, floats by their bits; the hundredths of the four shown values where they show.
std::string differences(const ResultRow& got, const ResultRow& want) {
  std::string found;
  auto same = [&](const char* what, float a, float b) {
    if (std::bit_cast<std::uint32_t>(a) != std::bit_cast<std::uint32_t>(b))
      found += std::string(" ") + what + " " + std::to_string(a) + " not " + std::to_string(b);
  };
  if (got.cableNumber != want.cableNumber) found += " cable";
  if (got.name != want.name) found += " name";
  if (got.status != want.status) found += " status";
  if (got.message != want.message) found += " message";
  if (got.unavailableCode != want.unavailableCode) found += " unavailableCode";
  same("attenuationPer100", got.attenuationPer100, want.attenuationPer100);
  same("totalAttenuation", got.totalAttenuation, want.totalAttenuation);
  same("reflectiveLoss", got.reflectiveLoss, want.reflectiveLoss);
  same("connectorLoss", got.connectorLoss, want.connectorLoss);
  same("insertionLoss", got.insertionLoss, want.insertionLoss);
  same("efficiency", got.efficiency, want.efficiency);
  if (want.status == RowStatus::Values) {
    if (got.hundredths.attenuationPer100 != plainHundredths(want.attenuationPer100))
      found += " hundredths.attenuationPer100";
    if (got.hundredths.totalAttenuation != plainHundredths(want.totalAttenuation))
      found += " hundredths.totalAttenuation";
    if (got.hundredths.insertionLoss != plainHundredths(want.insertionLoss))
      found += " hundredths.insertionLoss";
    if (got.hundredths.efficiency != plainHundredths(want.efficiency))
      found += " hundredths.efficiency";
  }
  return found;
}

std::string describe(const JobSpec& job, CalcMode mode, int cable) {
  return std::to_string(job.frequencyMhz) + " MHz, " + std::to_string(job.lengthValue) +
         (job.lengthUnit == LengthUnit::Metres ? " m" : " ft") + ", connectors " +
         std::to_string(job.connector1) + "," + std::to_string(job.connector2) +
         (mode == CalcMode::InsertionLossMode ? ", insertion loss" : ", attenuation") + ", cable " +
         std::to_string(cable);
}

struct RandomJobs {
  std::mt19937 random{20240};

  float frequency() {
    // Half spread evenly, half by equal ratios, so the low bands get their share.
    if (std::uniform_int_distribution(0, 1)(random) == 0)
      return stored(std::uniform_real_distribution(0.5, 20000.0)(random));
    return stored(0.5 * std::pow(40000.0, std::uniform_real_distribution(0.0, 1.0)(random)));
  }
  float length() {
    // From a fraction of a foot to lengths whose totals leave the range of whole hundredths that
    // a float holds exactly.
    return stored(std::pow(10.0, std::uniform_real_distribution(-2.0, 9.0)(random)));
  }
  LengthUnit unit() {
    return std::uniform_int_distribution(0, 1)(random) == 0 ? LengthUnit::Feet : LengthUnit::Metres;
  }
  int connector() { return std::uniform_int_distribution(1, 7)(random); }
};

constexpr CalcMode modes[] = {CalcMode::InsertionLossMode, CalcMode::AttenuationMode};

int lastCable(CalcMode mode) {
  return mode == CalcMode::InsertionLossMode ? Catalogue::vswrGroupCount
                                             : CableCatalogue::cableCount;
}

void expectEveryRowAlike(const JobSpec& job) {
  const Catalogue& catalogue = builtInCatalogue();
  for (CalcMode mode : modes) {
    for (int cable = 1; cable <= lastCable(mode); ++cable) {
      const std::string found = differences(computeResultRow(catalogue, job, mode, cable),
                                            plainRow(catalogue, job, mode, cable));
      ASSERT_EQ(found, "") << describe(job, mode, cable);
    }
  }
}

TEST(RowCalculator, EveryReferenceFrequencyAndItsNeighboursAsTheRulesGiveThem) {
  const Catalogue& catalogue = builtInCatalogue();
  const float lengths[] = {0.01f, 1, 10, 39.9f, 50, 100, 250, 1000, 123456.7f, 3e12f, 1e20f};
  for (int k = 1; k <= CableCatalogue::referenceCount; ++k) {
    const float reference = catalogue.cables.referenceFrequency(k);
    for (float mhz :
         {std::nextafter(reference, 0.0f), reference, std::nextafter(reference, 30000.0f)}) {
      if (mhz < 0.5f || mhz > 20000) continue;
      for (float length : lengths) {
        for (LengthUnit unit : {LengthUnit::Feet, LengthUnit::Metres}) {
          expectEveryRowAlike(makeJob(catalogue, mhz, length, unit, 1, 1));
          expectEveryRowAlike(makeJob(catalogue, mhz, length, unit, 3, 7));
        }
      }
    }
  }
}

TEST(RowCalculator, ThousandsOfRandomJobsAsTheRulesGiveThem) {
  const Catalogue& catalogue = builtInCatalogue();
  RandomJobs jobs;
  for (int i = 0; i < 4000; ++i) {
    expectEveryRowAlike(makeJob(catalogue, jobs.frequency(), jobs.length(), jobs.unit(),
                                jobs.connector(), jobs.connector()));
  }
}

// One calculator moved along the frequencies, as a sweep uses it: across grid brackets and VSWR
// bands, up and down, each row the same as from a fresh job.
TEST(RowCalculator, MovedFromFrequencyToFrequencyGivesTheRowsOfFreshJobs) {
  const Catalogue& catalogue = builtInCatalogue();
  RandomJobs jobs;
  for (int sweep = 0; sweep < 60; ++sweep) {
    const float length = jobs.length();
    const LengthUnit unit = jobs.unit();
    const int connector1 = jobs.connector(), connector2 = jobs.connector();
    std::vector<float> frequencies;
    for (int i = 0; i < 300; ++i) frequencies.push_back(jobs.frequency());
    if (sweep % 2 == 0) std::sort(frequencies.begin(), frequencies.end());
    for (CalcMode mode : modes) {
      RowCalculator calculator(
          catalogue, makeJob(catalogue, frequencies[0], length, unit, connector1, connector2),
          mode);
      ResultRow reused;
      for (float mhz : frequencies) {
        calculator.setFrequency(mhz);
        const JobSpec job = makeJob(catalogue, mhz, length, unit, connector1, connector2);
        for (int cable = 1; cable <= lastCable(mode); ++cable) {
          calculator.row(cable, reused);
          ASSERT_EQ(differences(reused, plainRow(catalogue, job, mode, cable)), "")
              << describe(job, mode, cable);
        }
      }
    }
  }
}

// Jobs found by search where the interpolation or the total, taken as a product with a
// reciprocal made once instead of the rule's division, stores as the next float, and the shown
// value then rounds to the next hundredth: 10.01 where the rule gives 10.00.
TEST(RowCalculator, WhereAProductWithAReciprocalWouldShowTheNextHundredth) {
  const Catalogue& catalogue = builtInCatalogue();
  struct Case {
    float mhz, length;
  };
  const Case cases[] = {
      {4887.5f, 3993.41406f},      // cable 7's loss per 100 ft
      {913.60553f, 245},           // cable 20's total
      {999.382324f, 951.09375f},   // cable 23's total
      {1049.26404f, 928.4375f},    // cable 1's total
      {446.922333f, 15.2863312f},  // cable 18's total
  };
  for (const Case& c : cases) {
    expectEveryRowAlike(makeJob(catalogue, c.mhz, c.length, LengthUnit::Feet, 1, 1));
    for (CalcMode mode : modes) {
      RowCalculator calculator(catalogue, makeJob(catalogue, 0.5f, c.length), mode);
      calculator.setFrequency(c.mhz);
      const JobSpec job = makeJob(catalogue, c.mhz, c.length);
      for (int cable = 1; cable <= lastCable(mode); ++cable) {
        ASSERT_EQ(differences(calculator.row(cable), plainRow(catalogue, job, mode, cable)), "")
            << describe(job, mode, cable);
      }
    }
  }
}

// Each bracket of the grid walked from edge to edge in even steps, with the floats either side of
// both edges, by a calculator moved along them: the interpolation's share of the span lands on
// every part of a float's last place, where a product with the span's reciprocal and the rule's
// division could store differently.
TEST(RowCalculator, EveryBracketFromEdgeToEdgeAsTheRulesGiveThem) {
  const Catalogue& catalogue = builtInCatalogue();
  constexpr int steps = 48;
  const float lengths[] = {1, 73.3f, 100, 4321.9f};
  for (int k = 1; k <= CableCatalogue::referenceCount; ++k) {
    const float low = catalogue.cables.referenceFrequency(k - 1);
    const float high = catalogue.cables.referenceFrequency(k);
    std::vector<float> frequencies = {std::nextafter(low, 30000.0f), std::nextafter(high, 0.0f),
                                      high, std::nextafter(high, 30000.0f)};
    for (int i = 1; i < steps; ++i)
      frequencies.push_back(stored(low + (static_cast<double>(high) - low) * i / steps));
    std::erase_if(frequencies, [](float mhz) { return mhz < 0.5f || mhz > 20000; });
    for (float length : lengths) {
      for (LengthUnit unit : {LengthUnit::Feet, LengthUnit::Metres}) {
        for (CalcMode mode : modes) {
          RowCalculator calculator(catalogue,
                                   makeJob(catalogue, frequencies[0], length, unit, 2, 5), mode);
          ResultRow reused;
          for (float mhz : frequencies) {
            calculator.setFrequency(mhz);
            const JobSpec job = makeJob(catalogue, mhz, length, unit, 2, 5);
            for (int cable = 1; cable <= lastCable(mode); ++cable) {
              calculator.row(cable, reused);
              ASSERT_EQ(differences(reused, plainRow(catalogue, job, mode, cable)), "")
                  << describe(job, mode, cable);
            }
          }
        }
      }
    }
  }
}

// Every rounded insertion loss the efficiency table holds, and the losses beyond it, whose
// efficiency rounds to 0.
TEST(RowCalculator, TheEfficiencyOfEveryRoundedLossIsThePowerOfTen) {
  const Catalogue& catalogue = builtInCatalogue();
  const JobSpec job = makeJob(catalogue, 1000, 100);
  for (long long hundredths = 0; hundredths <= 6000; ++hundredths) {
    ResultRow row = computeAttenuation(catalogue, job, CalcMode::AttenuationMode, 1);
    row.totalAttenuation = stored(static_cast<double>(hundredths) / 100);
    row.hundredths.totalAttenuation = hundredths;
    computeInsertionLoss(catalogue, job, CalcMode::AttenuationMode, row);
    const float want = stored(
        std::floor(10000 / std::pow(10.0, static_cast<double>(row.totalAttenuation) / 10) + 0.5) /
        100);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(row.efficiency), std::bit_cast<std::uint32_t>(want))
        << hundredths;
    ASSERT_EQ(row.hundredths.efficiency, plainHundredths(want)) << hundredths;
  }
}

TEST(RowCalculator, RoundingKeepsItsRuleForNegativeHalvesAndLargeValues) {
  for (float x :
       {-0.125f, -0.004f, -0.005f, -1234.565f, 79999.99f, 80000.004f, 1.0e7f, 3.4e38f, -3.4e38f}) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(roundHundredths(x)),
              std::bit_cast<std::uint32_t>(plainRoundHundredths(x)))
        << x;
  }
}

// The rounding takes a shortcut below 80,000 and the rule above: every half hundredth there, with
// the floats either side of it, and every whole hundredth, rounds as the rule does. Every one up
// to 10,000, where a sweep's values lie, and a spread of them from there across the shortcut's end.
TEST(RowCalculator, RoundingKeepsItsRuleAtEveryHalfHundredth) {
  auto expectSameRounding = [](float x) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(roundHundredths(x)),
              std::bit_cast<std::uint32_t>(plainRoundHundredths(x)))
        << x;
  };
  for (long long whole = 0; whole < 8'100'000; whole += whole < 1'000'000 ? 1 : 37) {
    const float half = stored((static_cast<double>(whole) + 0.5) / 100);
    expectSameRounding(half);
    expectSameRounding(std::nextafter(half, 0.0f));
    expectSameRounding(std::nextafter(half, 1e9f));
    expectSameRounding(stored(static_cast<double>(whole) / 100));
  }
}

}  // namespace
}  // namespace quillons
