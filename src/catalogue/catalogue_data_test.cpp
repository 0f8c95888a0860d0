/*
 * Checks the flat item list before the loader gives it any meaning. One test spells out the
 * expected kind of each item as a string of letters and compares it with the list position by
 * position; the other picks texts by their offset.
 */
#include "catalogue/catalogue_data.h"

#include <gtest/gtest.h>

#include <string>

namespace quillons {
namespace {

// The kind of every item, section by section: T a text, N a number.
std::string expectedKinds() {
  std::string kinds;
  // The 35 numbers are the 34 values and the maximum frequency.
  for (int row = 0; row <= 25; ++row) kinds += "TT" + std::string(35, 'N');
  kinds += std::string(7, 'T');
  kinds += std::string(8, 'N');
  for (int n = 0; n < 7; ++n) kinds += "TN";
  for (int g = 0; g < 13; ++g) kinds += "T" + std::string(5 + 280, 'N');
  kinds += "TTT";
  kinds += "T";
  return kinds;
}

TEST(CatalogueData, HasEveryItemOfEverySectionInOrder) {
  const auto data = catalogueData();
  ASSERT_EQ(data.size(), 4713u);
  const std::string kinds = expectedKinds();
  // Must hold before the loop, which indexes kinds by positions in data.
  ASSERT_EQ(kinds.size(), data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(data[i].isText, kinds[i] == 'T') << "item " << i;
  }
  EXPECT_EQ(data.back().text, "OK");
}

TEST(CatalogueData, TextsKeepTheirBlanksAndCommas) {
  const auto data = catalogueData();
  // The last four items are three messages and the sentinel.
  const std::size_t messages = data.size() - 4;
  EXPECT_EQ(data[messages].text, "CONNECTOR #1 NOT AVAILABLE                            ");
  EXPECT_EQ(data[messages + 1].text, "CONNECTOR #2 NOT AVAILABLE                            ");
  EXPECT_EQ(data[messages + 2].text, "CONNECTOR #1 AND #2 NOT AVAILABLE                     ");
  for (std::size_t i = messages; i < messages + 3; ++i) EXPECT_EQ(data[i].text.size(), 54u);
  // Each limit is a text and a number, so + 4 is the third connector's text.
  const std::size_t limits = catalogueSections::cableRows + 7 + 8;
  EXPECT_EQ(data[limits].text, "20,400");
  EXPECT_EQ(data[limits + 4].text, "12,200");
}

}  // namespace
}  // namespace quillons
