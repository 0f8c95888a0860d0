/*
 * Checks how the grid bracket and the length class follow from a job's frequency and length in the
 * built-in catalogue, and that changing either value refreshes what depends on it. Unit texts and
 * the feet factor are compared with fixed values.
 */
#include "calc/job.h"

#include <gtest/gtest.h>

#include "catalogue/load_catalogue.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

struct GridCase {
  float mhz;
  int upper;
};

TEST(GridUpper, BracketsTheFrequencyInTheReferenceGrid) {
  // The upper point is the first one at or above the frequency, so 100 gives 9 and 100.5 already
  // 10. The lowest frequency, 0.5, gives 1, which leaves index 0 for the lower point.
  const GridCase cases[] = {{0.5f, 1},  {0.6f, 2},   {3, 5},      {100, 9},   {100.5f, 10},
                            {2400, 24}, {10000, 29}, {19999, 34}, {20000, 34}};
  for (const GridCase& c : cases)
    EXPECT_EQ(gridUpper(builtInCatalogue().cables, c.mhz), c.upper) << c.mhz;
}

struct ClassCase {
  float length;
  LengthUnit unit;
  int lengthClass;
};

TEST(LengthClass, IsTheLastClassStartingAtOrBelowTheLengthInFeet) {
  // Metres are compared as feet: 3.05 m is 10.007 ft and reaches class 2, 3 m is 9.843 ft and
  // stays in class 1.
  const ClassCase cases[] = {
      {0.5f, LengthUnit::Feet, 1},  {9.9f, LengthUnit::Feet, 1},     {10, LengthUnit::Feet, 2},
      {50, LengthUnit::Feet, 4},    {499, LengthUnit::Feet, 7},      {500, LengthUnit::Feet, 8},
      {99999, LengthUnit::Feet, 8}, {3.05f, LengthUnit::Metres, 2},  {3, LengthUnit::Metres, 1},
      {30, LengthUnit::Metres, 5},  {152.4f, LengthUnit::Metres, 8},
  };
  for (const ClassCase& c : cases)
    EXPECT_EQ(lengthClass(builtInCatalogue(), c.length, c.unit), c.lengthClass) << c.length;
}

TEST(Units, DisplayTextsAndFactor) {
  EXPECT_EQ(unitText(FrequencyUnit::MHz), " MHz");
  EXPECT_EQ(unitText(FrequencyUnit::GHz), " GHz");
  EXPECT_EQ(shortUnitText(LengthUnit::Feet), "Ft");
  EXPECT_EQ(shortUnitText(LengthUnit::Metres), "m");
  EXPECT_EQ(longUnitText(LengthUnit::Feet), "Feet");
  EXPECT_EQ(longUnitText(LengthUnit::Metres), "Meters");
  EXPECT_EQ(feetPerUnit(LengthUnit::Metres), 3.281f);
}

TEST(JobChanges, ANewFrequencyOrLengthBringsItsBracketAndClass) {
  const Catalogue& catalogue = builtInCatalogue();
  JobSpec job = makeJob(catalogue, 2400, 50);
  changeFrequency(catalogue, job, 0.5f);
  EXPECT_EQ(job.gridUpper, gridUpper(catalogue.cables, 0.5f));
  EXPECT_EQ(job.gridLower, job.gridUpper - 1);
  changeLength(catalogue, job, 1000, LengthUnit::Metres);
  EXPECT_EQ(job.lengthUnit, LengthUnit::Metres);
  EXPECT_EQ(job.lengthClass, lengthClass(catalogue, 1000, LengthUnit::Metres));
  // 1000 m is 3281 ft, class 8, against class 4 for 50 ft, so a class kept from before the change
  // would fail here.
  EXPECT_NE(job.lengthClass, makeJob(catalogue, 0.5f, 50).lengthClass);
}

}  // namespace
}  // namespace quillons
