/*
 * Pins the numbers and messages that result rows show for the built-in catalogue. Most tests build
 * a job, compute one whole row through computeResultRow and compare its parts; the last three call
 * the VSWR lookup and the rounding directly. The cases sit on the edges where a result switches:
 * grid points, band starts, length classes and cable ratings. Changed catalogue data can therefore
 * fail them as well as changed formulas.
 */
#include "calc/loss.h"

#include <gtest/gtest.h>

#include "catalogue/load_catalogue.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

// Goes through makeJob so that the bracket and length class match the frequency and length; a row
// reads both from the job and does not derive them again.
JobSpec job(float mhz, float length, LengthUnit unit = LengthUnit::Feet, int connector1 = 1,
            int connector2 = 1) {
  return makeJob(builtInCatalogue(), mhz, length, unit, connector1, connector2);
}

struct RowCase {
  const char* what;
  int cable;
  CalcMode mode;
  JobSpec job;
  float per100, total, insertionLoss, efficiency;
};

constexpr CalcMode il = CalcMode::InsertionLossMode;
constexpr CalcMode att = CalcMode::AttenuationMode;
constexpr LengthUnit ft = LengthUnit::Feet;
constexpr LengthUnit m = LengthUnit::Metres;

TEST(ComputeResultRow, WorkedExamplesAndBandAndClassEdges) {
  // In the typical request 9.64 per 100 ft gives 4.82 over 50 ft; adding 0.0212 reflective and
  // 0.0775 connector loss makes 4.9187, shown as 4.92, and 10^-0.492 is 32.21 percent. Between
  // 4200.5 and 4201 MHz the cable's own loss stays at 0.66, but the VSWR of both ends steps from
  // 1.1 to 1.25, so the reflective loss grows from about 0.010 to 0.054 and the sum from 0.77 to
  // 0.82.
  const RowCase cases[] = {
      {"typical request", 1, il, job(2400, 50), 9.64f, 4.82f, 4.92f, 32.21f},
      {"TNC at end 2", 1, il, job(2400, 50, ft, 1, 3), 9.64f, 4.82f, 4.95f, 31.99f},
      {"N and SMA at 1 ft", 1, il, job(100, 1, ft, 1, 2), 1.81f, 0.02f, 0.06f, 98.63f},
      {"grid point", 1, att, job(1000, 100), 6.00f, 6.00f, 6.00f, 25.12f},
      {"float storage decides the digit", 1, att, job(900, 100), 5.66f, 5.66f, 5.66f, 27.16f},
      {"metres", 1, att, job(1000, 30, m), 19.69f, 5.91f, 5.91f, 25.64f},
      {"bottom of the grid", 1, att, job(0.5f, 100), 0.12f, 0.12f, 0.12f, 97.27f},
      {"top of the grid", 1, att, job(20000, 100), 33.30f, 33.30f, 33.30f, 0.05f},
      {"top of the grid, cable 17", 17, att, job(20000, 100), 31.10f, 31.10f, 31.10f, 0.08f},
      {"short assembly", 3, att, job(2, 10), 0.14f, 0.01f, 0.01f, 99.77f},
      {"at the cable's maximum", 16, att, job(960, 100), 0.28f, 0.28f, 0.28f, 93.76f},
      {"group 1 band 1, just below 4201", 1, il, job(4200.5f, 5), 13.16f, 0.66f, 0.77f, 83.75f},
      {"group 1 band 2 starts at 4201", 1, il, job(4201, 5), 13.16f, 0.66f, 0.82f, 82.79f},
      {"group 9 band 1 at 1450", 9, il, job(1450, 100, ft, 1, 6), 3.24f, 3.24f, 3.35f, 46.24f},
      {"group 9 band 2 starts at 1451", 9, il, job(1451, 100, ft, 1, 6), 3.24f, 3.24f, 3.37f,
       46.03f},
      {"cable 5 at its maximum, class 7", 5, il, job(8800, 250, ft, 1, 6), 8.42f, 21.05f, 21.28f,
       0.74f},
      {"metres into class 2, TYPE F", 6, il, job(5000, 3.05f, m, 4, 4), 11.48f, 0.35f, 0.54f,
       88.31f},
      {"class 3 just below 40 ft, SMA and TNC", 4, il, job(13500, 39.9f, ft, 2, 3), 16.40f, 6.54f,
       6.97f, 20.09f},
  };
  for (const RowCase& c : cases) {
    const ResultRow row = computeResultRow(builtInCatalogue(), c.job, c.mode, c.cable);
    EXPECT_EQ(row.status, RowStatus::Values) << c.what;
    // Exact comparison works because each shown value is stored as the float nearest to a whole
    // number of hundredths, which is the same float as the literal.
    EXPECT_EQ(row.attenuationPer100, c.per100) << c.what;
    EXPECT_EQ(row.totalAttenuation, c.total) << c.what;
    EXPECT_EQ(row.insertionLoss, c.insertionLoss) << c.what;
    EXPECT_EQ(row.efficiency, c.efficiency) << c.what;
  }
}

TEST(ComputeResultRow, ReflectiveAndConnectorLossesOfTheTypicalRequest) {
  const ResultRow row = computeResultRow(builtInCatalogue(), job(2400, 50), il, 1);
  EXPECT_EQ(job(2400, 50).lengthClass, 4);
  // These two losses stay unrounded in the row, so they are compared within a tolerance. The
  // connector loss is 0.05 times the root of the frequency in GHz: 0.05 * sqrt(2.4) is 0.0775.
  EXPECT_NEAR(row.reflectiveLoss, 0.0212, 0.00005);
  EXPECT_NEAR(row.connectorLoss, 0.0775, 0.00005);
  EXPECT_EQ(row.name, "SQ10P-50");
  EXPECT_EQ(computeResultRow(builtInCatalogue(), job(2400, 50), att, 1).name, "SQ10-50");

  // Only end 2 differs from the typical request, yet the reflective loss more than doubles,
  // because the reflections of the two ends are added before they are squared.
  const ResultRow tnc = computeResultRow(builtInCatalogue(), job(2400, 50, ft, 1, 3), il, 1);
  EXPECT_NEAR(tnc.reflectiveLoss, 0.0522, 0.00005);
  const ResultRow sma = computeResultRow(builtInCatalogue(), job(100, 1, ft, 1, 2), il, 1);
  EXPECT_NEAR(sma.reflectiveLoss, 0.0274, 0.00005);
  EXPECT_NEAR(sma.connectorLoss, 0.0158, 0.00005);
}

TEST(ComputeResultRow, AttenuationModeAddsNoConnectorLosses) {
  const ResultRow row = computeResultRow(builtInCatalogue(), job(2400, 50), att, 1);
  EXPECT_EQ(row.reflectiveLoss, 0);
  EXPECT_EQ(row.connectorLoss, 0);
  // Here the insertion loss is a copy of the rounded total, so the two are equal to the last bit.
  EXPECT_EQ(row.insertionLoss, row.totalAttenuation);
}

TEST(ComputeResultRow, FrequencyAboveTheCablesMaximum) {
  // The rating itself is still allowed: this cable shows values at 960 MHz and is refused at
  // 960.5.
  const ResultRow row = computeResultRow(builtInCatalogue(), job(960.5f, 100), att, 16);
  EXPECT_EQ(row.status, RowStatus::FrequencyTooHigh);
  EXPECT_EQ(row.message, "FREQUENCY TOO HIGH" + std::string(33, ' '));
  // Too high wins over an unavailable connector.
  const ResultRow both = computeResultRow(builtInCatalogue(), job(2400, 50, ft, 2, 2), il, 13);
  // A row above the rating skips the connector step altogether, so no availability code can
  // replace its status.
  EXPECT_EQ(both.status, RowStatus::FrequencyTooHigh);
  int withValues = 0;
  for (int cable = 1; cable <= 25; ++cable) {
    const ResultRow r = computeResultRow(builtInCatalogue(), job(20000, 100), att, cable);
    if (r.status == RowStatus::Values) ++withValues;
  }
  EXPECT_EQ(withValues, 2);  // cables 1 and 17
}

struct UnavailableCase {
  int cable;
  float mhz;
  int connector1, connector2;
  // The sum of the numbers of the ends without a connector: 1, 2, or 3 for both. It is also the
  // index of the message.
  int code;
  const char* start;
};

TEST(ComputeResultRow, UnavailableConnectorsGiveTheirMessage) {
  const UnavailableCase cases[] = {
      {2, 2400, 2, 2, 3, "CONNECTOR #1 AND #2 NOT AVAILABLE"},
      {7, 450, 7, 6, 1, "CONNECTOR #1 NOT AVAILABLE"},
      {10, 1000, 1, 3, 2, "CONNECTOR #2 NOT AVAILABLE"},
      {3, 100, 4, 4, 3, "CONNECTOR #1 AND #2 NOT AVAILABLE"},
  };
  for (const UnavailableCase& c : cases) {
    const ResultRow row = computeResultRow(
        builtInCatalogue(), job(c.mhz, 10, ft, c.connector1, c.connector2), il, c.cable);
    EXPECT_EQ(row.status, RowStatus::ConnectorNotAvailable) << c.cable;
    EXPECT_EQ(row.unavailableCode, c.code) << c.cable;
    EXPECT_TRUE(row.message.starts_with(c.start)) << c.cable;
    EXPECT_EQ(row.message.size(), 54u) << c.cable;
  }
}

// A band counts from its start frequency on, so 4201 takes the second value while 4200.5 keeps the
// first.
TEST(LookupEndVswr, TakesTheHighestBandAtOrBelowTheFrequency) {
  const VswrGroup& group1 = builtInCatalogue().vswrGroups[1];
  EXPECT_EQ(lookupEndVswr(group1, 1, 1, 10000), 1.25f);  // bands 1-3; band 4 starts at 12201
  EXPECT_EQ(lookupEndVswr(group1, 1, 1, 12201), 1.35f);
  EXPECT_EQ(lookupEndVswr(group1, 1, 1, 4200.5f), 1.1f);
  EXPECT_EQ(lookupEndVswr(group1, 1, 1, 4201), 1.25f);
  EXPECT_EQ(lookupEndVswr(group1, 7, 6, 400), 1.6f);
  EXPECT_EQ(lookupEndVswr(group1, 4, 1, 100), std::nullopt);
}

// The lookup returns nothing at the first 0 it meets on the way up, whatever the higher bands
// hold.
TEST(LookupEndVswr, EveryBandPassedIsCheckedForZero) {
  const VswrGroup& group1 = builtInCatalogue().vswrGroups[1];
  EXPECT_EQ(lookupEndVswr(group1, 7, 1, 10000), std::nullopt);  // UHF has 0 from band 3 on
  EXPECT_EQ(lookupEndVswr(group1, 3, 1, 20000), std::nullopt);  // TNC has 0 in band 4
}

// Rounding is the floor of x * 100 + 0.5, so halves move towards positive infinity: 0.125 gives 13
// hundredths, while -0.125 gives -12 and not -13.
TEST(RoundHundredths, RoundsHalvesUpFromTheStoredFloat) {
  EXPECT_EQ(roundHundredths(0.0181f), 0.02f);
  EXPECT_EQ(roundHundredths(5.665f), 5.66f);  // stored as 5.66499996
  EXPECT_EQ(roundHundredths(0.125f), 0.13f);
  EXPECT_EQ(roundHundredths(-0.125f), -0.12f);
  EXPECT_EQ(roundHundredths(1234.567f), 1234.57f);
}

}  // namespace
}  // namespace quillons
