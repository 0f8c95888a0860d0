// The sentence that refuses a row without values for want of a connector: a connector the cable
// never offers is said to be not offered, without a frequency; one it offers elsewhere has no VSWR
// data at the frequency.
#include "requests/connector_offers.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "requests/job_builder.h"

namespace quillons {
namespace {

struct Case {
  const char* name;
  int cable;
  float mhz;
  int connector1, connector2;
  const char* text;
};

// SQ15P-50 (cable 2) offers TYPE N alone; TYPE F stops at the first band of MV20P-50 (cable 5)
// at 2701 MHz in the copy of the catalogue below, where the built-in one offers it up to its
// limit.
const Case cases[] = {
    {"SecondEndNeverOffered", 2, 6000, 1, 2, "connector #2 (SMA) is not offered on the cable"},
    {"FirstEndNeverOffered", 2, 100, 3, 1, "connector #1 (TNC) is not offered on the cable"},
    {"BothEndsTheSameConnector", 2, 2400, 2, 2,
     "connectors #1 and #2 (SMA) are not offered on the cable"},
    {"BothEndsTwoConnectors", 3, 400, 3, 2,
     "connectors #1 (TNC) and #2 (SMA) are not offered on the cable"},
    {"OfferedBelowTheFrequency", 5, 2800, 4, 1,
     "connector #1 (TYPE F) has no VSWR data on the cable at 2800 MHz"},
    {"OneNeverOfferedOneOfferedBelow", 5, 2800, 4, 2,
     "connector #2 (SMA) is not offered on the cable, and connector #1 (TYPE F) has no VSWR data "
     "there at 2800 MHz"},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The built-in catalogue, but with MV20P-50's TYPE F in its first band only.
const Catalogue& catalogueWithABandGap() {
  static const Catalogue catalogue = [] {
    Catalogue copy = builtInCatalogue();
    for (auto& bands : copy.vswrGroups[5].vswr[4]) {
      for (std::size_t band = 2; band < bands.size(); ++band) bands[band] = 0;
    }
    return copy;
  }();
  return catalogue;
}

class UnavailableConnectors : public testing::TestWithParam<Case> {};

TEST_P(UnavailableConnectors, SayWhetherTheCableOffersThemAtAll) {
  const Case& c = GetParam();
  const CableSet cables(catalogueWithABandGap());
  const JobSpec job =
      checkedJob(cables.catalogue(), Frequency{c.mhz, "", FrequencyUnit::MHz},
                 Length{5, LengthUnit::Feet}, std::pair(c.connector1, c.connector2));
  const ResultRow row = cables.row(job, CalcMode::InsertionLossMode, c.cable);
  ASSERT_EQ(row.status, RowStatus::ConnectorNotAvailable);
  EXPECT_EQ(unavailableConnectorsText(cables, job, row, "the cable"), c.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnavailableConnectors, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& c) {
                           return std::string(c.param.name);
                         });

TEST(ConnectorOffers, FollowTheCablesTable) {
  const Catalogue& catalogue = builtInCatalogue();
  EXPECT_TRUE(offered(catalogue, 2, 1));   // SQ15P-50 with TYPE N
  EXPECT_FALSE(offered(catalogue, 2, 2));  // nor SMA
  EXPECT_TRUE(offered(catalogue, 5, 4));   // MV20P-50 with TYPE F
  EXPECT_TRUE(offered(catalogueWithABandGap(), 5, 4));
}

}  // namespace
}  // namespace quillons
