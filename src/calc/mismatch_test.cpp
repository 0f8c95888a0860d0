#include "calc/mismatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/input_limits.h"

namespace quillons {
namespace {

// The formula as it is written, in double, for losses where a^2 stays within a double.
double literalTotalLoss(double matched, double swr) {
  const double load = (swr - 1) / (swr + 1);
  const double a = std::pow(10.0, matched / 10);
  return 10 * std::log10((a * a - load * load) / (a * (1 - load * load)));
}

// The README's example: the typical request, 4.92 dB, into an antenna of SWR 1.5.
TEST(LoadMismatch, TheWorkedExample) {
  const LoadMismatch mismatch = loadMismatch(4.92f, 1.5f);
  EXPECT_EQ(mismatch.loadSwr, 1.5f);
  EXPECT_EQ(mismatch.totalLossWithLoad, 5.08f);
  EXPECT_EQ(mismatch.mismatchLoss, 0.16f);
  EXPECT_EQ(mismatch.inputSwr, 1.14f);
  EXPECT_NEAR(mismatch.inputReflection, 0.2 / std::pow(10.0, 0.492), 1e-12);

  const MismatchPowers powers = mismatchPowers(100, mismatch);
  EXPECT_EQ(powers.reflectedWatts, 0.415);
  EXPECT_EQ(powers.reflectedDbm, 26.18);
  EXPECT_EQ(powers.toLoadWatts, 31.0456);
  EXPECT_EQ(powers.toLoadDbm, 44.92);
}

TEST(LoadMismatch, AMatchedLoadAddsNothing) {
  for (const float matched : {0.0f, 0.01f, 4.92f, 37.5f, 99973.5f}) {
    const LoadMismatch mismatch = loadMismatch(matched, lowestLoadSwr);
    EXPECT_EQ(mismatch.totalLossWithLoad, matched) << matched;
    EXPECT_EQ(mismatch.mismatchLoss, 0.0f) << matched;
    EXPECT_EQ(mismatch.inputSwr, 1.0f) << matched;
    const MismatchPowers powers = mismatchPowers(50, mismatch);
    EXPECT_EQ(powers.reflectedWatts, 0) << matched;
    EXPECT_FALSE(powers.reflectedDbm.has_value()) << matched;
  }
}

double hundredths(double value) {
  return std::floor(value * 100 + 0.5) / 100;
}

// Where a^2 is a plain double the rearranged form gives the formula's own digits, from the
// decimals as shown.
TEST(LoadMismatch, EqualsTheFormulaAsWritten) {
  int compared = 0;
  for (const double matched : {0.0, 0.05, 0.5, 1.23, 3.0, 4.92, 9.99, 20.0, 55.55, 150.0}) {
    for (const double swr : {1.0, 1.05, 1.2, 1.5, 2.0, 3.7, 10.0, 42.0, 100.0}) {
      const LoadMismatch mismatch =
          loadMismatch(static_cast<float>(matched), static_cast<float>(swr));
      const double total = hundredths(literalTotalLoss(matched, swr));
      EXPECT_EQ(mismatch.totalLossWithLoad, static_cast<float>(total))
          << matched << " dB, SWR " << swr;
      EXPECT_EQ(mismatch.mismatchLoss, static_cast<float>(hundredths(total - matched)));
      EXPECT_GE(mismatch.mismatchLoss, 0);
      const double input = reflectionOfSwr(swr) / std::pow(10.0, matched / 10);
      EXPECT_EQ(mismatch.inputSwr, static_cast<float>(hundredths((1 + input) / (1 - input))));
      ++compared;
    }
  }
  EXPECT_EQ(compared, 90);
}

TEST(LoadMismatch, TheEdgesOfTheRange) {
  // Without loss the load's whole mismatch reaches the input.
  const LoadMismatch lossless = loadMismatch(0, highestLoadSwr);
  EXPECT_EQ(lossless.totalLossWithLoad, 0.0f);
  EXPECT_EQ(lossless.inputSwr, highestLoadSwr);
  // The most a load can add: 10 log10(1 / (1 - rL^2)) with rL = 99 / 101, 14.07 dB.
  EXPECT_EQ(loadMismatch(99.0f, highestLoadSwr).mismatchLoss, 14.07f);
  // The longest assembly: a^2 is far beyond a double, the input sees a matched line.
  const LoadMismatch longest = loadMismatch(99973.5f, highestLoadSwr);
  EXPECT_EQ(longest.totalLossWithLoad, 99987.57f);
  EXPECT_EQ(longest.mismatchLoss, 14.07f);
  EXPECT_EQ(longest.inputSwr, 1.0f);
  EXPECT_EQ(longest.inputReflection, 0);
}

TEST(LoadMismatch, AReturnLossGivesItsSwr) {
  EXPECT_NEAR(swrOfReturnLoss(14), 1.49852, 1e-5);
  EXPECT_NEAR(swrOfReturnLoss(20 * std::log10(3.0)), 2, 1e-12);  // |G| = 1/3
  EXPECT_NEAR(reflectionOfSwr(swrOfReflection(0.25)), 0.25, 1e-15);
  // The lowest return loss taken is that of the highest SWR, rounded up at its fourth decimal.
  const double ofHighest = -20 * std::log10(reflectionOfSwr(highestLoadSwr));
  EXPECT_GE(lowestLoadReturnLossDb, ofHighest);
  EXPECT_LT(lowestLoadReturnLossDb, ofHighest + 1e-4);
  EXPECT_LE(swrOfReturnLoss(lowestLoadReturnLossDb), highestLoadSwr);
  EXPECT_LT(swrOfReturnLoss(highestLoadReturnLossDb), 1.005);
}

}  // namespace
}  // namespace quillons
