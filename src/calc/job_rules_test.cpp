/*
 * Pins down the limits of the job rules at their edges: the value on a limit and one just past it.
 * The cable runs and groups are checked against literal numbers, so a changed constant in the
 * header shows up here.
 */
#include "calc/job_rules.h"

#include <gtest/gtest.h>

#include "catalogue/load_catalogue.h"

namespace quillons {
namespace {

TEST(JobRules, FrequencyRangeIncludesBothEnds) {
  EXPECT_TRUE(frequencyInRange(0.5f));
  EXPECT_TRUE(frequencyInRange(20000));
  EXPECT_FALSE(frequencyInRange(0.49f));
  // Floats near 20000 lie about 0.002 apart, so 20000.01 is stored as a value above the limit.
  EXPECT_FALSE(frequencyInRange(20000.01f));
  EXPECT_FALSE(frequencyInRange(0));
}

TEST(JobRules, GigahertzAreAThousandMegahertzStoredAsAFloat) {
  // 2.4f is slightly above 2.4, yet the product rounds to exactly 2400 when stored as a float.
  EXPECT_EQ(megahertzOf(2.4f, FrequencyUnit::GHz), 2400.0f);
  EXPECT_EQ(megahertzOf(2.4f, FrequencyUnit::MHz), 2.4f);
  // 0.0005 GHz is not exactly 0.5 MHz in a float, but stores as the float nearest the product.
  EXPECT_EQ(megahertzOf(0.0005f, FrequencyUnit::GHz),
            static_cast<float>(static_cast<double>(0.0005f) * 1000));
}

TEST(JobRules, ConnectorsAreRefusedAboveTheirLimitOnly) {
  const Catalogue& catalogue = builtInCatalogue();
  const ConnectorType& typeN = catalogue.connectors[1];
  // The limit comes from the catalogue, so the test holds whatever figure the table gives.
  EXPECT_TRUE(connectorCarries(typeN, typeN.maxFrequency));
  EXPECT_FALSE(connectorCarries(typeN, typeN.maxFrequency + 1));
}

TEST(JobRules, LengthMustBeAboveZero) {
  EXPECT_TRUE(lengthAccepted(0.01f));
  EXPECT_FALSE(lengthAccepted(0));
  EXPECT_FALSE(lengthAccepted(-5));
}

TEST(JobRules, CablesOfEachModeAndPage) {
  struct Case {
    CalcMode mode;
    ResultsPage page;
    int first, last;
  };
  // Insertion loss expects 1-13 for both pages, since the page matters in attenuation mode only.
  for (const Case& c : {Case{CalcMode::InsertionLossMode, ResultsPage::First, 1, 13},
                        Case{CalcMode::InsertionLossMode, ResultsPage::Second, 1, 13},
                        Case{CalcMode::AttenuationMode, ResultsPage::First, 1, 16},
                        Case{CalcMode::AttenuationMode, ResultsPage::Second, 17, 25}}) {
    const CableRange shown = cablesShown(c.mode, c.page);
    EXPECT_EQ(shown.first, c.first);
    EXPECT_EQ(shown.last, c.last);
  }
  EXPECT_EQ(cablesOf(CalcMode::InsertionLossMode).last, 13);
  EXPECT_EQ(cablesOf(CalcMode::AttenuationMode).last, 25);
}

TEST(JobRules, GroupsStartAtSeventeenAndTwentyTwo) {
  EXPECT_EQ(groupOf(16), CableGroup::Standard);
  EXPECT_EQ(groupOf(17), CableGroup::HighTemperature);
  EXPECT_EQ(groupOf(21), CableGroup::HighTemperature);
  EXPECT_EQ(groupOf(22), CableGroup::SeventyFiveOhm);
  int starts = 0;
  // Adding up cable numbers instead of counting them shows which cables start a group as well as
  // how many.
  for (int cable = 1; cable <= 25; ++cable) starts += startsGroup(cable) ? cable : 0;
  EXPECT_EQ(starts, 17 + 22);
}

}  // namespace
}  // namespace quillons
