/*
 * Checks the parsers from outside: the values they return for accepted text, and InputError for
 * text they must refuse. Tables hold the accepted spellings, and loops over bad inputs print the
 * offending text on a failure. The cable tests resolve names against the built-in catalogue, so
 * their expected numbers depend on its order. The refusal table at the end also fixes the exact
 * wording of messages, so rewording one means changing both sides.
 */
#include "requests/inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/load_catalogue.h"

namespace quillons {
namespace {

// Checks all three fields, because the typed text and unit must survive beside the converted
// megahertz: "2.50ghz" gives 2500 but keeps "2.50".
TEST(ParseFrequency, TakesMegahertzAndGigahertzForms) {
  struct Case {
    const char* text;
    float mhz;
    const char* typed;
    FrequencyUnit unit;
  };
  // 25000 lies above the 20000 MHz limit and is still read, since the range belongs to the job's
  // rules.
  const Case cases[] = {
      {"2400", 2400, "2400", FrequencyUnit::MHz},     {"2400MHz", 2400, "2400", FrequencyUnit::MHz},
      {"2400 mhz", 2400, "2400", FrequencyUnit::MHz}, {"2.4G", 2400, "2.4", FrequencyUnit::GHz},
      {"2.4g", 2400, "2.4", FrequencyUnit::GHz},      {"2.4GHz", 2400, "2.4", FrequencyUnit::GHz},
      {"2.50ghz", 2500, "2.50", FrequencyUnit::GHz},  {".5", 0.5f, ".5", FrequencyUnit::MHz},
      {"25000", 25000, "25000", FrequencyUnit::MHz}};
  for (const Case& c : cases) {
    const Frequency frequency = parseFrequency(c.text);
    // Equality is exact: 2.4 GHz must come out as the float 2400, not a neighbour of it.
    EXPECT_EQ(frequency.mhz, c.mhz) << c.text;
    EXPECT_EQ(frequency.typed, c.typed) << c.text;
    EXPECT_EQ(frequency.unit, c.unit) << c.text;
  }
  // "1e3" and "2400 MHz extra" fail on their units, "E3" and "MHZ EXTRA"; "2.4.5", "G" and "."
  // fail because no plain decimal can be read.
  for (const char* bad : {"", "abc", "2.4.5", "2400Hz", "-5", "1e3", "G", "2400 MHz extra", "."}) {
    EXPECT_THROW(parseFrequency(bad), InputError) << bad;
  }
}

TEST(ParseLength, TakesFeetAndMetres) {
  EXPECT_EQ(parseLength("50").value, 50);
  EXPECT_EQ(parseLength("50").unit, LengthUnit::Feet);
  EXPECT_EQ(parseLength("50ft").unit, LengthUnit::Feet);
  EXPECT_EQ(parseLength("30m").unit, LengthUnit::Metres);
  EXPECT_EQ(parseLength("30M").value, 30);
  EXPECT_EQ(parseLength("0").value, 0);  // read here, refused by the job rules
  // "1e99" is no huge length here: it reads as 1 with the unknown unit "E99".
  for (const char* bad : {"", "fifty", "30 metres", "-3", "3km", "1e99"})
    EXPECT_THROW(parseLength(bad), InputError) << bad;
}

TEST(ParseConnector, TakesNumbersAndNamesInAnyCase) {
  const std::pair<const char*, int> cases[] = {
      {"1", 1},   {"n", 1},    {"Type N", 1},   {"TYPE  N", 1}, {"sma", 2},
      {"TNC", 3}, {"f", 4},    {"type f", 4},   {"7/8", 5},     {"7/8 EIA", 5},
      {"din", 6}, {"7/16", 6}, {"7/16 din", 6}, {"uhf", 7},     {"7", 7}};
  for (const auto& [text, number] : cases) EXPECT_EQ(parseConnector(text), number) << text;
  // "TYPE" shows that the start of a name is not enough, and "N,N" that a pair is not taken where
  // one connector is expected.
  for (const char* bad : {"", "0", "8", "BNC", "TYPE", "N,N"})
    EXPECT_THROW(parseConnector(bad), InputError) << bad;
  EXPECT_EQ(parseConnectorPair("N,SMA"), std::make_pair(1, 2));
  // The blank after the comma is trimmed when each side is read on its own.
  EXPECT_EQ(parseConnectorPair("7/16 DIN, uhf"), std::make_pair(6, 7));
  for (const char* bad : {"N", "N,N,N", ",N"})
    EXPECT_THROW(parseConnectorPair(bad), InputError) << bad;
}

TEST(ParsePower, TakesWattsMilliwattsAndDbm) {
  EXPECT_DOUBLE_EQ(parsePowerWatts("100W"), 100);
  EXPECT_DOUBLE_EQ(parsePowerWatts("100"), 100);
  EXPECT_DOUBLE_EQ(parsePowerWatts("250mW"), 0.25);
  // The dBm cases go through a power of ten, so they are compared within a tolerance.
  EXPECT_NEAR(parsePowerWatts("50dBm"), 100, 1e-9);
  // 0 dBm is a real power, 10^0 / 1000 = 0.001 W, although 0 W is refused; this is why the bounds
  // depend on the unit.
  EXPECT_NEAR(parsePowerWatts("0dBm"), 0.001, 1e-12);
  EXPECT_NEAR(parsePowerWatts("-10dBm"), 0.0001, 1e-12);
  EXPECT_DOUBLE_EQ(parsePowerWatts("1.5kW"), 1500);
  EXPECT_DOUBLE_EQ(parsePowerWatts("0.1mW"), 0.0001);
  EXPECT_NEAR(parsePowerWatts("-10dBm"), 0.0001, 1e-15);
  // "MW" could be milli or mega; 1e11 W and more would take the four decimals of the watts out
  // beyond a double's digits.
  for (const char* bad : {"", "0W", "-5W", "lots", "5MW", "-3", "0.09mW", "-10.1dBm", "140dBm",
                          "100000000000", "123.456789W", "infW", "1e3W"})
    EXPECT_THROW(parsePowerWatts(bad), InputError) << bad;
}

TEST(ParseNumbers, KeepAtMostSevenSignificantDigits) {
  EXPECT_EQ(parseFrequency("1234.567").mhz, 1234.567f);
  // The leading and trailing zeros do not count towards the seven digits, yet the typed text must
  // keep them.
  EXPECT_EQ(parseFrequency("0001234.5670000").typed, "0001234.5670000");  // zeros are no digits
  EXPECT_EQ(parseLength("12345.67").value, 12345.67f);
  // The longest length in feet, accepted exactly; 300000.1 below is refused.
  EXPECT_EQ(parseLength("300000").value, 300000);
  EXPECT_EQ(parseLength("91500m").value, 91500);
  // Each has eight significant digits. 16777217 is 2^24 + 1, the first whole number a float cannot
  // hold.
  for (const char* bad : {"1234.5678", "0.12345678", "16777217"})
    EXPECT_THROW(parseFrequency(bad), InputError) << bad;
  // The last three have at most seven significant digits, the long one only 1, so the length limit
  // has to refuse them; 12345.678 is within the limit and fails on its eight digits.
  for (const char* bad : {"12345.678", "300000.1", "91500.1m", "100000000000000000000"})
    EXPECT_THROW(parseLength(bad), InputError) << bad;
}

TEST(ParseNumbers, StepsBudgetsAndPointCounts) {
  EXPECT_EQ(parseFrequencyStep("10"), 10);
  EXPECT_EQ(parseFrequencyStep("10MHz"), 10);
  EXPECT_EQ(parseFrequencyStep("0.5G"), 500);
  EXPECT_EQ(parseFrequencyStep("20GHz"), 20000);
  // 20.5G is 20500 MHz, past the limit only after conversion, and 0.12345678 is in range but has
  // eight digits.
  for (const char* bad : {"", "0", "-1", "inf", "nan", "1e3", "20001", "20.5G", "0.12345678"})
    EXPECT_THROW(parseFrequencyStep(bad), InputError) << bad;
  EXPECT_EQ(parseMaxLoss("3"), 3);
  EXPECT_EQ(parseMaxLoss("3dB"), 3);
  EXPECT_EQ(parseMaxLoss("100000"), 100000);
  // "0x10" splits into 0 and the unit "X10", so hexadecimal is never read.
  for (const char* bad : {"", "0", "-3", "inf", "0x10", "100000.01", "3%"})
    EXPECT_THROW(parseMaxLoss(bad), InputError) << bad;
  EXPECT_EQ(parseMinEfficiency("0"), 0);
  EXPECT_EQ(parseMinEfficiency("100%"), 100);
  for (const char* bad : {"", "-1", "100.01", "nan", "50dB"})
    EXPECT_THROW(parseMinEfficiency(bad), InputError) << bad;
  EXPECT_EQ(parsePointCount("1"), 1);
  EXPECT_EQ(parsePointCount("100000000"), 100000000);
  // The last value does not fit an int, which must end in a refusal and not in a wrapped number.
  for (const char* bad : {"", "0", "-5", "1e3", "2.5", "100000001", "99999999999999999999"})
    EXPECT_THROW(parsePointCount(bad), InputError) << bad;
}

TEST(ParseCableList, TakesNumbersRangesAndNames) {
  const Catalogue& catalogue = builtInCatalogue();
  // "3-5" expands as a range while the dash in "RA20P-50" belongs to a name, that of cable 9.
  EXPECT_EQ(parseCableList("1,3-5,RA20P-50", catalogue), (std::vector<int>{1, 3, 4, 5, 9}));
  // "ra20-50" and "9" are the same cable, so 9 must appear once, in its first place.
  EXPECT_EQ(parseCableList("ra20-50, 9, 22-25", catalogue), (std::vector<int>{9, 22, 23, 24, 25}));
  EXPECT_EQ(parseCableList("WE10-50", catalogue), (std::vector<int>{17}));
  // "26" is one past the last cable, "5-3" runs backward, and "3-30" must be refused whole instead
  // of stopping at 25. "," holds an empty item.
  for (const char* bad : {"", "0", "26", "5-3", "3-30", "NOPE-50", ","}) {
    EXPECT_THROW(parseCableList(bad, catalogue), InputError) << bad;
  }
}

TEST(ParseAfterLoss, TakesTheLoadAndTheVelocityFactorWithinTheirRanges) {
  EXPECT_EQ(parseLoadSwr("1.5"), 1.5f);
  EXPECT_EQ(parseLoadSwr("1.5:1"), 1.5f);
  EXPECT_EQ(parseLoadSwr(" 2 : 1 "), 2);
  EXPECT_EQ(parseLoadSwr("1"), lowestLoadSwr);
  EXPECT_EQ(parseLoadSwr("100"), highestLoadSwr);
  EXPECT_EQ(parseLoadReturnLoss("14"), 14);
  EXPECT_EQ(parseLoadReturnLoss("14dB"), 14);
  EXPECT_EQ(parseLoadReturnLoss("0.1738"), lowestLoadReturnLossDb);
  EXPECT_EQ(parseLoadReturnLoss("100 dB"), highestLoadReturnLossDb);
  EXPECT_EQ(parseVelocityFactor("0.85"), 0.85f);
  // The two ends of the velocity range are themselves accepted.
  EXPECT_EQ(parseVelocityFactor(".5"), lowestVelocityFactor);
  EXPECT_EQ(parseVelocityFactor("1"), highestVelocityFactor);

  struct Refusal {
    // A plain function pointer lets one loop drive different parsers, which must take the text
    // alone and return a float.
    float (*parse)(std::string_view);
    const char* text;
    const char* message;
  };
  for (const Refusal& refusal : {
           Refusal{parseLoadSwr, "0.99", "--load-swr must be from 1 to 100 (not 0.99)"},
           Refusal{parseLoadSwr, "100.01", "--load-swr must be from 1 to 100 (not 100.01)"},
           Refusal{parseLoadSwr, "-1.5", "--load-swr must be from 1 to 100 (not -1.5)"},
           Refusal{parseLoadSwr, "1.5:2",
                   "unreadable SWR \"1.5:2\" for --load-swr (write 1.5 or 1.5:1)"},
           Refusal{parseLoadSwr, "1.23456789",
                   "--load-swr 1.23456789 has more than the 7 significant digits a value keeps"},
           Refusal{parseLoadReturnLoss, "0.1737",
                   "--load-return-loss must be from 0.1738 dB (an SWR of 100) to 100 dB (not "
                   "0.1737)"},
           Refusal{parseLoadReturnLoss, "100.5",
                   "--load-return-loss must be from 0.1738 dB (an SWR of 100) to 100 dB (not "
                   "100.5)"},
           Refusal{parseLoadReturnLoss, "14dBm",
                   "unreadable return loss \"14dBm\" for --load-return-loss (write 14 or 14dB)"},
           Refusal{parseVelocityFactor, "0.49",
                   "--velocity-factor must be from 0.5 to 1 (not 0.49)"},
           Refusal{parseVelocityFactor, "85%",
                   "unreadable velocity factor \"85%\" for --velocity-factor (write 0.85)"},
           Refusal{parseVelocityFactor, "1.01",
                   "--velocity-factor must be from 0.5 to 1 (not 1.01)"},
       }) {
    try {
      refusal.parse(refusal.text);
      // Without this, a value wrongly accepted would pass unnoticed. It does not stop the test, so
      // the later rows still run.
      ADD_FAILURE() << refusal.text << " was taken";
    } catch (const InputError& error) {
      // Converting to std::string makes this compare the characters and not two pointers.
      EXPECT_EQ(std::string(error.what()), refusal.message);
    }
  }
}

}  // namespace
}  // namespace quillons
