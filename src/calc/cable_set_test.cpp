/*
 * Checks that user cables run through the same row calculation as the built-in ones. Most tests
 * build a set from the built-in catalogue and three small user cables, ask it for rows and compare
 * them with figures that can be worked out by hand. One test copies each built-in cable into a
 * user catalogue and expects equal rows from both. The last covers the point search behind the
 * interpolation. Job and cable helpers at the top keep the cases short.
 */
#include "calc/cable_set.h"

#include <gtest/gtest.h>

#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

constexpr CalcMode il = CalcMode::InsertionLossMode;
constexpr CalcMode att = CalcMode::AttenuationMode;

JobSpec job(float mhz, float length, LengthUnit unit = LengthUnit::Feet, int connector1 = 1,
            int connector2 = 1) {
  // The defaults are feet and connector 1 at both ends, so a case names only what it varies.
  return makeJob(builtInCatalogue(), mhz, length, unit, connector1, connector2);
}

UserCable ownCable(std::string name, float maxFrequency, std::vector<float> frequencies,
                   std::vector<float> values, int group = 0) {
  // Puts the origin in front, as a curve needs it: {100, 1000} with {2, 8} becomes {0, 100, 1000}
  // with {0, 2, 8}.
  frequencies.insert(frequencies.begin(), 0);
  values.insert(values.begin(), 0);
  return UserCable{std::move(name), maxFrequency, std::move(frequencies), std::move(values), group};
}

// Two points of its own, 2 dB at 100 MHz and 8 dB at 1000 MHz, with the connectors of cable 1.
UserCatalogue twoPointCatalogue() {
  // These become cables 26, 27 and 28. The second has no connector group; the third has a rating
  // of its own, 5000 MHz, above that of cable 13, whose table it uses.
  return UserCatalogue{"mine.json",
                       {ownCable("MINE-1", 1000, {100, 1000}, {2, 8}, 1),
                        ownCable("BARE", 1000, {100, 1000}, {2, 8}),
                        ownCable("LONG-13", 5000, {100, 5000}, {1, 9}, 13)}};
}

TEST(CableSet, UserCablesFollowTheBuiltInOnes) {
  const UserCatalogue user = twoPointCatalogue();
  const CableSet cables(builtInCatalogue(), user);
  // 25 built-in cables and 3 of the user's.
  EXPECT_EQ(cables.count(), 28);
  EXPECT_FALSE(cables.isUser(25));
  EXPECT_TRUE(cables.isUser(26));
  EXPECT_EQ(cables.name(26, il), "MINE-1");
  EXPECT_EQ(cables.name(26, att), "MINE-1");
  EXPECT_EQ(cables.name(1, att), "SQ10-50");
  EXPECT_EQ(cables.vswrGroup(26), 1);
  EXPECT_EQ(cables.vswrGroup(27), 0);
  EXPECT_EQ(cables.vswrGroup(14), 0);
  // The search ignores case and accepts either name of a built-in cable.
  EXPECT_EQ(cables.find("mine-1"), 26);
  EXPECT_EQ(cables.find("sq10-50"), 1);
  EXPECT_EQ(cables.find("SQ10P-50"), 1);
  EXPECT_EQ(cables.find("NONE"), std::nullopt);
  const std::vector<int> insertionLoss = cables.cablesOf(il);
  // 13 built-in cables with VSWR data and 3 user cables. The list jumps from 13 at index 12 to 26
  // at index 13, so an index is not a cable number.
  EXPECT_EQ(insertionLoss.size(), 16u);
  EXPECT_EQ(insertionLoss[12], 13);
  EXPECT_EQ(insertionLoss[13], 26);
  EXPECT_EQ(cables.cablesOf(att).size(), 28u);
  // Without a user catalogue only the built-in cables remain.
  EXPECT_EQ(CableSet(builtInCatalogue()).cablesOf(il).size(), 13u);
}

TEST(CableSet, AUserCableIsInterpolatedOnItsOwnPointsFromTheOrigin) {
  const UserCatalogue user = twoPointCatalogue();
  const CableSet cables(builtInCatalogue(), user);
  struct Case {
    float mhz;
    float per100;
  };
  // 50 MHz lies between the origin and the first point; 550 MHz half way between the points.
  for (const Case c : {Case{50, 1.00f}, Case{100, 2.00f}, Case{550, 5.00f}, Case{1000, 8.00f}}) {
    // At 100 ft the total equals the figure per 100 ft, and in attenuation mode the insertion loss
    // equals it too. At 50 MHz that is 2 x 50/100 = 1 dB, at 550 MHz 2 + 6 x 450/900 = 5 dB.
    const ResultRow row = cables.row(job(c.mhz, 100), att, 27);
    EXPECT_EQ(row.status, RowStatus::Values) << c.mhz;
    EXPECT_EQ(row.attenuationPer100, c.per100) << c.mhz;
    EXPECT_EQ(row.totalAttenuation, c.per100) << c.mhz;
    EXPECT_EQ(row.insertionLoss, c.per100) << c.mhz;
    EXPECT_EQ(row.name, "BARE");
    EXPECT_EQ(row.cableNumber, 27);
  }
  const ResultRow metres = cables.row(job(550, 30, LengthUnit::Metres), att, 27);
  // 5 x 3.281 = 16.405 dB per 100 m, stored as a float just below it.
  EXPECT_EQ(metres.attenuationPer100, 16.40f);
  // 30 m is 98.43 ft, and 5 x 98.43/100 = 4.9215 dB, which gives 4.92.
  EXPECT_EQ(metres.totalAttenuation, 4.92f);
  // Half a megahertz above the cable's rating of 1000 MHz is already refused.
  EXPECT_EQ(cables.row(job(1000.5f, 100), att, 27).status, RowStatus::FrequencyTooHigh);
}

TEST(CableSet, AUserCableSharesItsGroupsConnectorTable) {
  const UserCatalogue user = twoPointCatalogue();
  const CableSet cables(builtInCatalogue(), user);
  // 500 MHz, 50 ft, TYPE N at both ends: VSWR 1.15 at each end as for cable 1; 4.67 dB per 100 ft,
  // 2.33 dB total, reflective loss 0.0212 dB, connector loss 0.0354 dB.
  const ResultRow row = cables.row(job(500, 50), il, 26);
  EXPECT_EQ(row.status, RowStatus::Values);
  // 2 + 6 x 400/900 = 4.667 dB per 100 ft; half of that for 50 ft is 2.333 dB.
  EXPECT_EQ(row.attenuationPer100, 4.67f);
  EXPECT_EQ(row.totalAttenuation, 2.33f);
  EXPECT_NEAR(row.reflectiveLoss, 0.02119, 1e-5);
  EXPECT_NEAR(row.connectorLoss, 0.03536, 1e-5);
  // 2.333 + 0.0212 + 0.0354 comes to 2.39 dB, and 10^(-2.39/10) = 0.5768 is the efficiency of
  // 57.68 %.
  EXPECT_EQ(row.insertionLoss, 2.39f);
  EXPECT_EQ(row.efficiency, 57.68f);
  // Cable 1 has no 7/8 EIA at all; cable 1's rule reports the end.
  const ResultRow eia = cables.row(job(500, 50, LengthUnit::Feet, 1, 5), il, 26);
  EXPECT_EQ(eia.status, RowStatus::ConnectorNotAvailable);
  EXPECT_EQ(eia.unavailableCode, 2);
}

TEST(CableSet, WithoutConnectorDataThereIsNoInsertionLoss) {
  const UserCatalogue user = twoPointCatalogue();
  const CableSet cables(builtInCatalogue(), user);
  const ResultRow bare = cables.row(job(500, 50), il, 27);
  EXPECT_EQ(bare.status, RowStatus::NoConnectorData);
  EXPECT_EQ(bare.message, noConnectorDataMessage);
  // The message takes the place of the numbers in a row, so it must be as wide as the catalogue's
  // own messages.
  EXPECT_EQ(bare.message.size(), builtInCatalogue().availabilityMessages[1].size());
  EXPECT_EQ(cables.row(job(500, 50), att, 27).status, RowStatus::Values);
  // Group 13 was measured on cable 13, rated to 2300 MHz: its table says nothing above that.
  EXPECT_EQ(cables.row(job(2300, 50), il, 28).status, RowStatus::Values);
  // The cable's own rating of 5000 MHz still allows this frequency, so only insertion loss is
  // withheld; the attenuation row below has values.
  EXPECT_EQ(cables.row(job(2300.5f, 50), il, 28).status, RowStatus::NoConnectorData);
  EXPECT_EQ(cables.row(job(2300.5f, 50), att, 28).status, RowStatus::Values);
  // The frequency above a cable's rating wins, as it wins over an unavailable connector.
  EXPECT_EQ(cables.row(job(1001, 50), il, 27).status, RowStatus::FrequencyTooHigh);
}

// A user cable made of a built-in cable's points: the same numbers as the built-in cable.
TEST(CableSet, ABuiltInCableAsAUserCableGivesTheSameRows) {
  const Catalogue& catalogue = builtInCatalogue();
  UserCatalogue user;
  for (int n = 1; n <= CableCatalogue::cableCount; ++n) {
    const CableRecord& record = catalogue.cables.cable(n);
    // Both lists start with the origin, so the loop below adds points from 1 on.
    UserCable copy{"COPY-" + std::to_string(n),
                   record.maxFrequency,
                   {0},
                   {0},
                   n <= Catalogue::vswrGroupCount ? n : 0};
    // A value of 0 ends the record's points; copying it would give the user cable a point of no
    // loss at a high frequency.
    for (int k = 1; k <= CableCatalogue::referenceCount && record.values[k] != 0; ++k) {
      copy.frequencies.push_back(catalogue.cables.referenceFrequency(k));
      copy.values.push_back(record.values[static_cast<std::size_t>(k)]);
    }
    user.cables.push_back(copy);
  }
  const CableSet cables(catalogue, user);
  // The jobs reach both ends of the frequency range and mix feet, metres and different connector
  // pairs.
  const JobSpec jobs[] = {job(0.5f, 100),
                          job(0.7f, 1),
                          job(900, 100),
                          job(2400, 50),
                          job(4201, 5, LengthUnit::Feet, 2, 3),
                          job(960, 33.3f, LengthUnit::Metres, 1, 6),
                          job(1451, 100, LengthUnit::Feet, 1, 6),
                          job(8800, 250, LengthUnit::Feet, 1, 5),
                          job(20000, 12345)};
  for (const JobSpec& j : jobs) {
    for (int n = 1; n <= CableCatalogue::cableCount; ++n) {
      for (CalcMode mode : {att, il}) {
        // Copies above 13 have group 0, and the built-in cables they come from have no connector
        // table.
        if (mode == il && n > Catalogue::vswrGroupCount) continue;
        const ResultRow expected = computeResultRow(catalogue, j, mode, n);
        // The copy of cable n is number 25 + n.
        const ResultRow got = cables.row(j, mode, CableCatalogue::cableCount + n);
        const std::string what = "cable " + std::to_string(n) + " at " + j.frequencyText;
        EXPECT_EQ(got.status, expected.status) << what;
        EXPECT_EQ(got.attenuationPer100, expected.attenuationPer100) << what;
        EXPECT_EQ(got.totalAttenuation, expected.totalAttenuation) << what;
        EXPECT_EQ(got.reflectiveLoss, expected.reflectiveLoss) << what;
        EXPECT_EQ(got.unavailableCode, expected.unavailableCode) << what;
        EXPECT_EQ(got.insertionLoss, expected.insertionLoss) << what;
        EXPECT_EQ(got.efficiency, expected.efficiency) << what;
        // The built-in cable itself, asked through the set, must agree as well.
        EXPECT_EQ(cables.row(j, mode, n).insertionLoss, expected.insertionLoss) << what;
      }
    }
  }
}

TEST(UpperPoint, TheFirstPointAtOrAboveTheFrequency) {
  const std::vector<float> frequencies = {0, 100, 1000};
  // The search reads the frequencies only, so the same list can serve as the values.
  const CableCurve curve{frequencies, frequencies, 1000};
  EXPECT_EQ(upperPoint(curve, 0.5f), 1);
  EXPECT_EQ(upperPoint(curve, 100), 1);
  EXPECT_EQ(upperPoint(curve, 100.5f), 2);
  EXPECT_EQ(upperPoint(curve, 1000), 2);
  // Above the last point the result stays at that point.
  EXPECT_EQ(upperPoint(curve, 5000), 2);
  const CableCurve grid = CableSet(builtInCatalogue()).curve(1);
  // On the reference grid the binary search must agree with the linear scan of gridUpper, on grid
  // points and between them.
  for (float mhz : {0.5f, 0.75f, 1.0f, 2400.0f, 4201.0f, 19999.9f, 20000.0f})
    EXPECT_EQ(upperPoint(grid, mhz), gridUpper(builtInCatalogue().cables, mhz)) << mhz;
}

}  // namespace
}  // namespace quillons
