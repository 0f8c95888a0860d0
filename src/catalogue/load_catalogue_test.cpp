/*
 * Tests the loaded catalogue at three levels: rules that hold across whole tables, single values
 * picked from them, and the loader's answer to a damaged list. The table tests read the shared
 * built-in catalogue and only look at it. The damage tests change their own copy of the items, so
 * they can run in any order with the rest. Exact comparison is used for the numbers, because they
 * are stored as read and not computed.
 */
#include "catalogue/load_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/errors.h"

namespace quillons {
namespace {

// Gives the highest column that holds a value, or 0 for a row without one. It scans to the end
// instead of stopping at the first 0, so a gap inside a row is not taken for its end; the rising
// check on the cable rows then fails at that gap.
int lastValueColumn(const CableRecord& record) {
  int last = 0;
  for (int k = 1; k <= CableCatalogue::referenceCount; ++k) {
    if (record.values[static_cast<std::size_t>(k)] != 0) last = k;
  }
  return last;
}

// The arguments count from 1 as the tables do, and nothing checks their range: group to 13,
// connector to 7, length class to 8, band to 5.
float vswr(int group, int connector, int lengthClass, int band) {
  return builtInCatalogue()
      .vswrGroups[static_cast<std::size_t>(group)]
      .vswr[static_cast<std::size_t>(connector)][static_cast<std::size_t>(lengthClass)]
           [static_cast<std::size_t>(band)];
}

TEST(LoadCatalogue, BuiltInDataPassesTheSentinelCheck) {
  EXPECT_TRUE(loadCatalogue().sentinelFound);
}

TEST(LoadCatalogue, ReferenceFrequenciesRiseStrictlyFromHalfToTwentyThousand) {
  const CableCatalogue& cables = builtInCatalogue().cables;
  EXPECT_EQ(cables.referenceFrequency(0), 0);
  EXPECT_EQ(cables.referenceFrequency(1), 0.5f);
  EXPECT_EQ(cables.referenceFrequency(34), 20000);
  // The first step compares with column 0, so it also shows that the grid starts above 0.
  for (int k = 1; k <= 34; ++k)
    EXPECT_LT(cables.referenceFrequency(k - 1), cables.referenceFrequency(k)) << k;
  EXPECT_EQ(cables.records[0].premiumName, "REF-FREQ");
  EXPECT_EQ(cables.records[0].standardName, "REF-FREQ");
  EXPECT_EQ(cables.records[0].maxFrequency, 0);
  EXPECT_EQ(cables.referenceFrequency(18), 1000);
  EXPECT_EQ(cables.referenceFrequency(23), 2300);
}

TEST(LoadCatalogue, CableRowsHoldTheirInvariants) {
  const CableCatalogue& cables = builtInCatalogue().cables;
  for (int n = 1; n <= 25; ++n) {
    const CableRecord& record = cables.cable(n);
    EXPECT_EQ(record.values[0], 0) << n;
    const int last = lastValueColumn(record);
    // Stops the test here, because with last at 0 the check of last - 1 below would index before
    // the array.
    ASSERT_GT(last, 0) << n;
    for (int k = 2; k <= last; ++k) {
      EXPECT_LT(record.values[static_cast<std::size_t>(k - 1)],
                record.values[static_cast<std::size_t>(k)])
          << "cable " << n << " column " << k;
    }
    // The maximum frequency lies above the last grid point but one and not above the last, so each
    // job frequency up to it has a value at or beyond it. Cable 13 reaches 2300 MHz, which is
    // reference frequency 23, so its values must end in column 23.
    EXPECT_LE(record.maxFrequency, cables.referenceFrequency(last)) << n;
    EXPECT_GT(record.maxFrequency, cables.referenceFrequency(last - 1)) << n;
  }
}

TEST(LoadCatalogue, SpotValuesOfTheCableTable) {
  const CableCatalogue& cables = builtInCatalogue().cables;
  EXPECT_EQ(cables.cable(1).premiumName, "SQ10P-50");
  EXPECT_EQ(cables.cable(1).standardName, "SQ10-50");
  // The reader narrows each number to float, so the expected value needs the f suffix; compared
  // with the double 0.123 it would differ.
  EXPECT_EQ(cables.cable(1).values[1], 0.123f);
  EXPECT_EQ(cables.cable(1).values[23], 9.43f);
  EXPECT_EQ(cables.cable(1).values[24], 10.9f);
  EXPECT_EQ(cables.cable(1).maxFrequency, 20000);
  EXPECT_EQ(cables.cable(2).values[31], 19.22f);
  // The row ends at column 31; this 0 means no value, not a cable without loss.
  EXPECT_EQ(cables.cable(2).values[32], 0);
  EXPECT_EQ(cables.cable(7).values[25], 2.227f);
  EXPECT_EQ(cables.cable(9).values[30], 13.478f);
  EXPECT_EQ(cables.cable(13).premiumName, "RA45P-50");
  EXPECT_EQ(cables.cable(13).maxFrequency, 2300);
  EXPECT_EQ(cables.cable(16).maxFrequency, 960);
  EXPECT_EQ(cables.cable(16).values[18], 0.2846f);
  EXPECT_EQ(cables.cable(17).maxFrequency, 20000);
  EXPECT_EQ(cables.cable(17).values[34], 31.1f);
  EXPECT_EQ(cables.cable(19).values[5], 0.226f);
  EXPECT_EQ(cables.cable(22).premiumName, "SQ10P-75");
  EXPECT_EQ(cables.cable(22).values[7], 1);
  EXPECT_EQ(cables.cable(25).standardName, "RA30-75");
  EXPECT_EQ(cables.cable(25).values[27], 3.817f);
  EXPECT_EQ(cables.cable(25).maxFrequency, 5600);
  for (int n = 17; n <= 21; ++n)
    EXPECT_EQ(cables.cable(n).premiumName, cables.cable(n).standardName);
  // The loader stops after row 25, so these rows must still have their defaults.
  for (int n = 26; n <= 27; ++n)
    EXPECT_EQ(cables.records[static_cast<std::size_t>(n)].maxFrequency, 0);
}

TEST(LoadCatalogue, ConnectorsAndLengthClasses) {
  const Catalogue& catalogue = builtInCatalogue();
  const std::array<ConnectorType, 8> expected = {{{},
                                                  {"TYPE N", "20,400", 20000},
                                                  {"SMA", "20,400", 20000},
                                                  {"TNC", "12,200", 12000},
                                                  {"TYPE F", "3,000", 3000},
                                                  {"7/8 EIA", "5,000", 5000},
                                                  {"7/16 DIN", "7,500", 7500},
                                                  {"UHF", "475", 475}}};
  for (std::size_t n = 1; n <= 7; ++n) {
    EXPECT_EQ(catalogue.connectors[n].name, expected[n].name);
    // Text and number are compared separately because they need not agree: TNC shows 12,200 but is
    // decided on 12000.
    EXPECT_EQ(catalogue.connectors[n].maxFrequencyText, expected[n].maxFrequencyText);
    EXPECT_EQ(catalogue.connectors[n].maxFrequency, expected[n].maxFrequency);
  }
  // The first 0 only fills entry 0; the second is the real start of class 1.
  const std::array<float, 9> fromFeet = {0, 0, 10, 20, 40, 70, 100, 200, 500};
  for (std::size_t j = 1; j <= 8; ++j) EXPECT_EQ(catalogue.lengthClasses[j].fromFeet, fromFeet[j]);
}

TEST(LoadCatalogue, BandStartsEndOneAboveTheCablesMaximumFrequency) {
  const Catalogue& catalogue = builtInCatalogue();
  for (std::size_t g = 1; g <= 13; ++g) {
    const VswrGroup& group = catalogue.vswrGroups[g];
    EXPECT_EQ(group.bandStart[1], 0) << g;
    float lastStart = 0;
    bool unused = false;
    // Starts at band 2, since the 0 of band 1 is a real start and not the mark of an unused band.
    for (std::size_t m = 2; m <= 5; ++m) {
      if (group.bandStart[m] == 0) {
        unused = true;
        // Goes on instead of leaving the loop, so that a used band after this one is still found.
        continue;
      }
      EXPECT_FALSE(unused) << "group " << g << ": a used band after an unused one";
      EXPECT_GT(group.bandStart[m], lastStart) << g;
      lastStart = group.bandStart[m];
    }
    // Group g belongs to cable g, so one index serves both tables. The last start lies just past
    // the cable's reach: 20000 MHz for cable 1 gives 20001, and its last used band opens where no
    // job is accepted. A group with no band after the first would leave lastStart at 0 and fail
    // here.
    EXPECT_EQ(lastStart, catalogue.cables.cable(static_cast<int>(g)).maxFrequency + 1) << g;
  }
  EXPECT_EQ(catalogue.vswrGroups[1].label, "SQ10");
  EXPECT_EQ(catalogue.vswrGroups[2].label, "SQ15");
  for (std::size_t g = 3; g <= 13; ++g) EXPECT_EQ(catalogue.vswrGroups[g].label, "CABLE");
  EXPECT_EQ(catalogue.vswrGroups[1].bandStart[2], 4201);
  EXPECT_EQ(catalogue.vswrGroups[9].bandStart[2], 1451);
  EXPECT_EQ(catalogue.vswrGroups[7].bandStart[4], 0);
}

// Which connector each cable is offered with, as the printed catalogue tables it.
constexpr const char* availability[14] = {
    "",        "YYYNNNY", "YNNNNNN", "YNNNYYY", "YYYNNNY", "YNYYYYY", "YNNYYYY",
    "YNNYYYN", "YNNYYYN", "YNNNYYY", "YNNNNYN", "YNNNYYY", "YNNNYYN", "YNNNYYN",
};

// Checks the letters against the values in both directions. An N needs a 0 in all 40 cells of
// length class and band; a Y allows a 0 only in a band that is unused or out of reach, and wants
// at least 1, the lowest VSWR there is, everywhere else.
TEST(LoadCatalogue, AvailabilityFollowsFromTheVswrValues) {
  const Catalogue& catalogue = builtInCatalogue();
  for (int g = 1; g <= 13; ++g) {
    const float reach = catalogue.cables.cable(g).maxFrequency;
    const VswrGroup& group = catalogue.vswrGroups[static_cast<std::size_t>(g)];
    for (int c = 1; c <= 7; ++c) {
      // The letters of the string count from 0, the connectors from 1.
      const bool offered = availability[g][c - 1] == 'Y';
      // The lower of the two maxima decides what a job can reach: cable 1 with TNC gives
      // min(20000, 12000) = 12000, so a 0 may stand only in bands that start above 12000 MHz.
      const float limit =
          std::min(reach, catalogue.connectors[static_cast<std::size_t>(c)].maxFrequency);
      for (int k = 1; k <= 8; ++k) {
        for (int m = 1; m <= 5; ++m) {
          const float value = vswr(g, c, k, m);
          if (!offered) {
            EXPECT_EQ(value, 0) << "group " << g << " connector " << c;
          } else if (value == 0) {
            // A zero of an offered connector only stands where no accepted job can reach.
            const float start = group.bandStart[static_cast<std::size_t>(m)];
            EXPECT_TRUE(start == 0 || start > limit)
                << "group " << g << " connector " << c << " class " << k << " band " << m;
          } else {
            EXPECT_GE(value, 1) << "group " << g << " connector " << c;
          }
        }
      }
      // Band 1 starts at 0, so the check above would accept a 0 there as if the band were unused.
      // This one makes sure that an offered connector has a value where the first length class and
      // band meet.
      if (offered) {
        EXPECT_GT(vswr(g, c, 1, 1), 0) << "group " << g << " connector " << c;
      }
    }
  }
}

struct VswrCase {
  int group, connector, lengthClass, band;
  float value;
};

// The values are stored by position alone, so loops nested in another order would put right
// numbers in wrong cells. Case {9, 6, 3, 4} is value 5 * 40 + 2 * 5 + 4 = 214 of the 280 in group
// 9.
TEST(LoadCatalogue, SpotValuesOfEveryVswrGroup) {
  const VswrCase cases[] = {
      {1, 1, 1, 2, 1.25f}, {1, 1, 2, 4, 1.4f},   {1, 1, 6, 3, 1.4f},  {1, 1, 7, 1, 1.2f},
      {1, 2, 1, 4, 1.5f},  {1, 3, 8, 3, 1.4f},   {1, 7, 6, 1, 1.6f},  {1, 7, 8, 2, 1.4f},
      {2, 1, 2, 1, 1.15f}, {2, 1, 8, 2, 1.25f},  {3, 1, 1, 3, 1.55f}, {3, 5, 4, 3, 1.35f},
      {3, 6, 8, 4, 1.35f}, {3, 7, 7, 1, 2.1f},   {4, 1, 1, 4, 1.3f},  {4, 3, 2, 1, 1.35f},
      {4, 7, 8, 1, 1.3f},  {5, 1, 6, 2, 1.25f},  {5, 3, 5, 3, 2.1f},  {5, 4, 3, 2, 1.25f},
      {5, 5, 8, 3, 1.25f}, {5, 7, 7, 2, 1.6f},   {6, 1, 3, 1, 1.22f}, {6, 4, 8, 2, 1.35f},
      {6, 6, 1, 5, 1.4f},  {6, 7, 8, 1, 1.75f},  {7, 1, 4, 3, 1.2f},  {7, 6, 8, 3, 1.2f},
      {8, 4, 5, 2, 1.3f},  {8, 5, 6, 1, 1.3f},   {9, 1, 8, 4, 3.6f},  {9, 6, 3, 4, 2},
      {9, 6, 4, 3, 1.35f}, {9, 7, 6, 1, 1.9f},   {10, 1, 6, 2, 1.4f}, {10, 6, 8, 3, 1.5f},
      {11, 6, 5, 3, 1.8f}, {11, 7, 7, 1, 1.45f}, {12, 6, 1, 2, 1.3f}, {12, 5, 8, 1, 1.2f},
      {13, 6, 8, 2, 1.2f}, {13, 1, 1, 1, 1.2f},
  };
  for (const VswrCase& c : cases) {
    EXPECT_EQ(vswr(c.group, c.connector, c.lengthClass, c.band), c.value)
        << "group " << c.group << " connector " << c.connector << " class " << c.lengthClass
        << " band " << c.band;
  }
}

TEST(LoadCatalogue, AvailabilityMessages) {
  const Catalogue& catalogue = builtInCatalogue();
  // 26 characters and 28 blanks make the full width of 54; the longer third message has 33 and 21.
  EXPECT_EQ(catalogue.availabilityMessages[1], "CONNECTOR #1 NOT AVAILABLE" + std::string(28, ' '));
  EXPECT_EQ(catalogue.availabilityMessages[2], "CONNECTOR #2 NOT AVAILABLE" + std::string(28, ' '));
  EXPECT_EQ(catalogue.availabilityMessages[3],
            "CONNECTOR #1 AND #2 NOT AVAILABLE" + std::string(21, ' '));
}

TEST(LoadCatalogue, AnExtraItemFailsTheSentinelCheckAndKeepsWhatWasRead) {
  std::vector<CatalogueItem> data(catalogueData().begin(), catalogueData().end());
  // Goes in just before the sentinel, so the tables are filled as usual. The sentinel read then
  // gets this text, and the real "OK" stays unread.
  data.insert(data.end() - 1, CatalogueItem("A FOURTH MESSAGE"));
  const LoadedCatalogue loaded = loadCatalogue(data);
  EXPECT_FALSE(loaded.sentinelFound);
  EXPECT_EQ(loaded.catalogue.cables.cable(1).premiumName, "SQ10P-50");
}

TEST(LoadCatalogue, OneItemFewerIsAReaderFault) {
  auto withoutItem = [](std::size_t index) {
    std::vector<CatalogueItem> data(catalogueData().begin(), catalogueData().end());
    data.erase(data.begin() + static_cast<std::ptrdiff_t>(index));
    return data;
  };
  // Without the last message the sentinel read finds no item.
  try {
    // The sentinel is the last item, so count - 2 is the third message. With that gone, "OK" is
    // read as the message, which any text satisfies, and the next read runs out.
    loadCatalogue(withoutItem(catalogueItemCount - 2));
    FAIL() << "no fault";
  } catch (const ProgramFault& fault) {
    EXPECT_EQ(fault.number(), errors::outOfData);
  }
  // Without a value of cable 1 a name is read where a number belongs.
  try {
    // Row 0 takes 37 items and cable 1 starts with 2 names, so index 39 is its first value. The
    // rest of the row moves up by one, and the read of its maximum frequency meets the name of
    // cable 2.
    loadCatalogue(withoutItem(37 + 2));
    FAIL() << "no fault";
  } catch (const ProgramFault& fault) {
    EXPECT_EQ(fault.number(), errors::typeMismatch);
  }
}

}  // namespace
}  // namespace quillons
