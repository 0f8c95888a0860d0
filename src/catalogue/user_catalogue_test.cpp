/*
 * Tests the reading of a user's catalogue through readUserCatalogue alone: each test builds the
 * text of a file, reads it against the built-in catalogue and compares the cables or the exact
 * problem lines. The two parameterised suites break one rule per case and expect exactly one
 * problem and no cable, so the rest of each text has to be faultless. Small shared fragments
 * supply those faultless parts, and the fixed file name gives the messages a common beginning. The
 * expected lines are whole, so a new wording in the reader has to be followed here. The limits are
 * tested from both sides, the last value taken and the first one refused.
 */
#include "catalogue/user_catalogue.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "base/input_limits.h"
#include "catalogue/load_catalogue.h"

namespace quillons {
namespace {

// Passes the same file name each time, which is why the expected lines begin with "mine.json: ".
UserCatalogueReading read(const std::string& text) {
  return readUserCatalogue(text, "mine.json", builtInCatalogue());
}

TEST(UserCatalogue, ReadsEachCableWithTheOriginBeforeItsPoints) {
  // The two cables cover different things. The first has a VSWR group and two points. The second
  // has a null group, a name with a blank inside, which is allowed, and the four fields that only
  // the tool writes. Its "source" is "user" and not the built-in mark, so it is read as a cable of
  // the user's own and its "cable": 27 has no effect.
  const UserCatalogueReading reading = read(R"({"cables": [
    {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
     "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 6000, "dbPer100ft": 11.5}]},
    {"name": "Shelf 2", "maxFrequencyMhz": 450.5, "vswrGroup": null,
     "attenuation": [{"mhz": 450.5, "dbPer100ft": 3}],
     "cable": 27, "premiumName": "x", "standardName": "y", "source": "user"}]})");
  // An ASSERT, so that a failed reading prints its problems and stops here, before the cables are
  // indexed. Comparing with an empty list shows the lines themselves, where a check for emptiness
  // would only say false.
  ASSERT_EQ(reading.problems, std::vector<std::string>{});
  EXPECT_EQ(reading.catalogue.source, "mine.json");
  ASSERT_EQ(reading.catalogue.cables.size(), 2u);
  const UserCable& first = reading.catalogue.cables[0];
  EXPECT_EQ(first.name, "WRN-400");
  EXPECT_EQ(first.maxFrequency, 6000);
  // Two points in the file give three here, because the reader puts 0 MHz and 0 dB before them.
  EXPECT_EQ(first.frequencies, (std::vector<float>{0, 30, 6000}));
  EXPECT_EQ(first.values, (std::vector<float>{0, 0.7f, 11.5f}));
  EXPECT_EQ(first.vswrGroup, 4);
  const UserCable& second = reading.catalogue.cables[1];
  EXPECT_EQ(second.maxFrequency, 450.5f);
  // Null in the file is stored as 0, the value for no group.
  EXPECT_EQ(second.vswrGroup, 0);
  EXPECT_EQ(second.frequencies, (std::vector<float>{0, 450.5f}));
}

// Wraps the fields of a cable in a whole file. There is only one entry, so the problems of its
// fields name "cable 1". The caller places the commas between fields.
std::string oneCable(const std::string& fields) {
  return R"({"cables": [{)" + fields + "}]}";
}

// One point at 100 MHz. A case that uses it needs a maximum frequency of at most 100, or the
// reader adds a second problem about the last attenuation point.
constexpr const char* goodPoints = R"("attenuation": [{"mhz": 100, "dbPer100ft": 1}])";

// One broken rule: the text of a whole file and the single line it must give.
struct ProblemCase {
  // Becomes part of the test's name, so it has to be unique in the suite and hold only letters,
  // digits and underscores, as GoogleTest demands.
  const char* what;
  std::string text;
  std::string problem;
};

class UserCatalogueProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(UserCatalogueProblem, IsReportedWithTheFileTheCableAndTheField) {
  const UserCatalogueReading reading = read(GetParam().text);
  // Exactly one problem, so that a case also fails when the reader reports a follow-on fault
  // beside the real one. The list is printed to show which lines came instead.
  ASSERT_EQ(reading.problems.size(), 1u) << testing::PrintToString(reading.problems);
  EXPECT_EQ(reading.problems[0], GetParam().problem);
  EXPECT_TRUE(reading.catalogue.cables.empty());
}

// A good start for a cable whose later fields are under test. It ends in a comma, so another field
// must follow. The maximum of 100 equals the last point of goodPoints, the highest it may be.
const std::string named = R"("name": "MINE", "maxFrequencyMhz": 100, )";

// Some expected numbers can be counted out. The text of NotJson has 12 characters and ends too
// early, so column 13 is named. In NestedTooDeeply the brackets start at column 22 with three
// levels already open; the 61st, at column 82, opens level 64, and the next, at column 83, is one
// too many. LongValueQuotedShort keeps 60 characters, the opening quote and 59 sevens.
// MaxFrequencyNegative gives one line only, because the refused maximum stays 0 and is not above
// the last point.
INSTANTIATE_TEST_SUITE_P(
    EachProblem, UserCatalogueProblem,
    testing::Values(
        ProblemCase{"NotJson", "{\"cables\": [",
                    "mine.json: not readable as JSON at line 1, column 13"},
        ProblemCase{"NotAnObject", "[]", "mine.json: must be a JSON object with a \"cables\" list"},
        ProblemCase{"NoCables", "{}", "mine.json: cables: missing"},
        ProblemCase{"CablesNotAList", R"({"cables": 3})",
                    "mine.json: cables: must be a list of cables"},
        ProblemCase{"UnknownTopField", R"({"cables": [], "cabels": []})",
                    "mine.json: cabels: unknown field"},
        ProblemCase{"CableNotAnObject", R"({"cables": ["MINE"]})",
                    "mine.json: cable 1: must be an object with a name, a maximum frequency and "
                    "attenuation points"},
        ProblemCase{"NameMissing",
                    oneCable(R"("maxFrequencyMhz": 100, )" + std::string(goodPoints)),
                    "mine.json: cable 1, name: missing"},
        ProblemCase{"NameNotText",
                    oneCable(R"("name": 7, "maxFrequencyMhz": 100, )" + std::string(goodPoints)),
                    "mine.json: cable 1, name: must be a text (not 7)"},
        ProblemCase{"NameTooLong",
                    oneCable(R"("name": "A-VERY-LONG-NAME", "maxFrequencyMhz": 100, )" +
                             std::string(goodPoints)),
                    "mine.json: cable 1 \"A-VERY-LONG-NAME\", name: must have 1 to 15 characters"},
        ProblemCase{
            "NameWithComma",
            oneCable(R"("name": "A,B", "maxFrequencyMhz": 100, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"A,B\", name: must not contain a comma, which separates "
            "the cables of a list"},
        ProblemCase{
            "NameLikeARange",
            oneCable(R"("name": "3-5", "maxFrequencyMhz": 100, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"3-5\", name: reads as a cable number or a range of them"},
        ProblemCase{
            "NameWithControl",
            oneCable(R"("name": "A\tB", "maxFrequencyMhz": 100, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"A\\x09B\", name: must be plain printable characters (ASCII)"},
        ProblemCase{
            "NameOfABuiltInCable",
            oneCable(R"("name": "ra20-50", "maxFrequencyMhz": 100, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"ra20-50\", name: \"ra20-50\" is the name of built-in "
            "cable 9"},
        ProblemCase{
            "NameUsedTwice",
            R"({"cables": [{"name": "MINE", "maxFrequencyMhz": 100, )" + std::string(goodPoints) +
                R"(}, {"name": "mine", "maxFrequencyMhz": 100, )" + std::string(goodPoints) + "}]}",
            "mine.json: cable 2 \"mine\", name: \"mine\" is also the name of cable 1 of "
            "the file"},
        ProblemCase{"UnknownCableField", oneCable(named + goodPoints + R"(, "vswrgroup": 4)"),
                    "mine.json: cable 1 \"MINE\", vswrgroup: unknown field"},
        ProblemCase{"MaxFrequencyMissing",
                    oneCable(R"("name": "MINE", )" + std::string(goodPoints)),
                    "mine.json: cable 1 \"MINE\", maxFrequencyMhz: missing"},
        ProblemCase{
            "MaxFrequencyNegative",
            oneCable(R"("name": "MINE", "maxFrequencyMhz": -100, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"MINE\", maxFrequencyMhz: must be above 0 (not -100)"},
        ProblemCase{
            "MaxFrequencyText",
            oneCable(R"("name": "MINE", "maxFrequencyMhz": "100", )" + std::string(goodPoints)),
            "mine.json: cable 1 \"MINE\", maxFrequencyMhz: must be a number (not \"100\")"},
        ProblemCase{
            "MaxFrequencyBeyondThePoints",
            oneCable(R"("name": "MINE", "maxFrequencyMhz": 150, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"MINE\", maxFrequencyMhz: 150 is above the last "
            "attenuation point (100 MHz): there is nothing to interpolate from"},
        ProblemCase{"NoPoints", oneCable(named + R"("attenuation": [])"),
                    "mine.json: cable 1 \"MINE\", attenuation: must be a list of at least one "
                    "point, {\"mhz\": ..., \"dbPer100ft\": ...}"},
        ProblemCase{"PointsMissing", oneCable(R"("name": "MINE", "maxFrequencyMhz": 100)"),
                    "mine.json: cable 1 \"MINE\", attenuation: missing"},
        ProblemCase{"FrequenciesDoNotIncrease",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 1},
                      {"mhz": 50, "dbPer100ft": 2}, {"mhz": 200, "dbPer100ft": 3}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 2 mhz: 50 does not increase "
                    "on the point before (100 MHz)"},
        ProblemCase{"FrequencyRepeated",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 1},
                      {"mhz": 100, "dbPer100ft": 2}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 2 mhz: 100 does not increase "
                    "on the point before (100 MHz)"},
        ProblemCase{"FrequencyZero",
                    oneCable(named + R"("attenuation": [{"mhz": 0, "dbPer100ft": 0},
                      {"mhz": 100, "dbPer100ft": 2}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 mhz: must be above 0 (not "
                    "0)"},
        ProblemCase{"NegativeValue",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": -1}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 dbPer100ft: must be 0 or "
                    "more (not -1)"},
        ProblemCase{"ValueMissing", oneCable(named + R"("attenuation": [{"mhz": 100}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 dbPer100ft: missing"},
        ProblemCase{"ValueTooLarge",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 1e39}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 dbPer100ft: is too large "
                    "(1e+39)"},
        ProblemCase{"UnknownPointField",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "db": 1, "dbPer100ft": 1}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 db: unknown field"},
        ProblemCase{"GroupTooHigh", oneCable(named + goodPoints + R"(, "vswrGroup": 14)"),
                    "mine.json: cable 1 \"MINE\", vswrGroup: no VSWR group 14 (1-13, or null for "
                    "none)"},
        ProblemCase{"GroupZero", oneCable(named + goodPoints + R"(, "vswrGroup": 0)"),
                    "mine.json: cable 1 \"MINE\", vswrGroup: no VSWR group 0 (1-13, or null for "
                    "none)"},
        ProblemCase{"GroupNotWhole", oneCable(named + goodPoints + R"(, "vswrGroup": 2.5)"),
                    "mine.json: cable 1 \"MINE\", vswrGroup: no VSWR group 2.5 (1-13, or null "
                    "for none)"},
        ProblemCase{"GroupAsText", oneCable(named + goodPoints + R"(, "vswrGroup": "4")"),
                    "mine.json: cable 1 \"MINE\", vswrGroup: no VSWR group \"4\" (1-13, or null "
                    "for none)"},
        ProblemCase{"AttenuationBeyondTheCataloguesHighest",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 1e6}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 dbPer100ft: must be at most "
                    "33.30 dB per 100 ft, the catalogue's highest, so that every total keeps its "
                    "digits (not 1000000.0)"},
        ProblemCase{"AttenuationJustAboveTheHighest",
                    oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 33.31}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 dbPer100ft: must be at most "
                    "33.30 dB per 100 ft, the catalogue's highest, so that every total keeps its "
                    "digits (not 33.31)"},
        ProblemCase{"PointFrequencyBeyondTheHighest",
                    oneCable(named + R"("attenuation": [{"mhz": 100001, "dbPer100ft": 1}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 mhz: must be at most 100000 "
                    "MHz (not 100001)"},
        ProblemCase{
            "MaxFrequencyBeyondTheHighest",
            oneCable(R"("name": "MINE", "maxFrequencyMhz": 1e30, )" + std::string(goodPoints)),
            "mine.json: cable 1 \"MINE\", maxFrequencyMhz: must be at most 100000 MHz (not "
            "1e+30)"},
        ProblemCase{
            "MoreDigitsThanAValueKeeps",
            oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 1.23456789}])"),
            "mine.json: cable 1 \"MINE\", attenuation point 1 dbPer100ft: has more than the "
            "7 significant digits a value keeps (not 1.23456789)"},
        ProblemCase{"EightDigitsAFloatHappensToKeep",
                    oneCable(named + R"("attenuation": [{"mhz": 12345.678, "dbPer100ft": 1}])"),
                    "mine.json: cable 1 \"MINE\", attenuation point 1 mhz: has more than the 7 "
                    "significant digits a value keeps (not 12345.678)"},
        ProblemCase{"NameLikeAFormula",
                    oneCable(R"j("name": "=HYPERLINK(\"x\")", "maxFrequencyMhz": 100, )j" +
                             std::string(goodPoints)),
                    "mine.json: cable 1 \"=HYPERLINK(\"x\")\", name: must not begin with =, +, -, "
                    "@, a tab or a carriage return: a spreadsheet would run it as a formula"},
        ProblemCase{"NameBeginningWithAt",
                    oneCable(R"("name": "@A", "maxFrequencyMhz": 100, )" + std::string(goodPoints)),
                    "mine.json: cable 1 \"@A\", name: must not begin with =, +, -, @, a tab or a "
                    "carriage return: a spreadsheet would run it as a formula"},
        ProblemCase{"FieldNameWithAnOverrideAndACsi",
                    oneCable(named + goodPoints + ", \"x\u202e\u009by\": 1"),
                    "mine.json: cable 1 \"MINE\", x\\u202e\\u009by: unknown field"},
        ProblemCase{
            "PointFieldNameWithADelete",
            oneCable(named + R"("attenuation": [{"mhz": 100, "dbPer100ft": 1, "d\u007fb": 1}])"),
            "mine.json: cable 1 \"MINE\", attenuation point 1 d\\x7fb: unknown field"},
        ProblemCase{"LongValueQuotedShort",
                    oneCable(R"("name": "MINE", "maxFrequencyMhz": ")" + std::string(100000, '7') +
                             "\", " + goodPoints),
                    "mine.json: cable 1 \"MINE\", maxFrequencyMhz: must be a number (not \"" +
                        std::string(59, '7') + "…)"},
        ProblemCase{"VelocityFactorBelowTheRange",
                    oneCable(named + goodPoints + R"(, "velocityFactor": 0.49)"),
                    "mine.json: cable 1 \"MINE\", velocityFactor: must be from 0.5 to 1, or null "
                    "for none (not 0.49)"},
        ProblemCase{"VelocityFactorAboveTheRange",
                    oneCable(named + goodPoints + R"(, "velocityFactor": 1.01)"),
                    "mine.json: cable 1 \"MINE\", velocityFactor: must be from 0.5 to 1, or null "
                    "for none (not 1.01)"},
        ProblemCase{"VelocityFactorAsText",
                    oneCable(named + goodPoints + R"(, "velocityFactor": "0.8")"),
                    "mine.json: cable 1 \"MINE\", velocityFactor: must be a number (not \"0.8\")"},
        ProblemCase{"PowerRatingNotAList", oneCable(named + goodPoints + R"(, "powerRating": 300)"),
                    "mine.json: cable 1 \"MINE\", powerRating: must be a list of at least one "
                    "point, {\"mhz\": ..., \"watts\": ...}, or null for none"},
        ProblemCase{"PowerRatingEmpty", oneCable(named + goodPoints + R"(, "powerRating": [])"),
                    "mine.json: cable 1 \"MINE\", powerRating: must be a list of at least one "
                    "point, {\"mhz\": ..., \"watts\": ...}, or null for none"},
        ProblemCase{"PowerRatingPointNotAnObject",
                    oneCable(named + goodPoints + R"(, "powerRating": [[100, 300]])"),
                    "mine.json: cable 1 \"MINE\", powerRating point 1: must be {\"mhz\": ..., "
                    "\"watts\": ...}"},
        ProblemCase{"PowerRatingFrequenciesNotIncreasing",
                    oneCable(named + goodPoints +
                             R"(, "powerRating": [{"mhz": 100, "watts": 300},
                                                 {"mhz": 100, "watts": 200}])"),
                    "mine.json: cable 1 \"MINE\", powerRating point 2 mhz: 100 does not increase "
                    "on the point before (100 MHz)"},
        ProblemCase{
            "PowerRatingFrequencyBeyondTheHighest",
            oneCable(named + goodPoints + R"(, "powerRating": [{"mhz": 100001, "watts": 300}])"),
            "mine.json: cable 1 \"MINE\", powerRating point 1 mhz: must be at most "
            "100000 MHz (not 100001)"},
        ProblemCase{"PowerRatingWattsMissing",
                    oneCable(named + goodPoints + R"(, "powerRating": [{"mhz": 100}])"),
                    "mine.json: cable 1 \"MINE\", powerRating point 1 watts: missing"},
        ProblemCase{
            "PowerRatingWattsBelowTheRange",
            oneCable(named + goodPoints + R"(, "powerRating": [{"mhz": 100, "watts": 0.009}])"),
            "mine.json: cable 1 \"MINE\", powerRating point 1 watts: must be from 0.01 to "
            "1000000 W (not 0.009)"},
        ProblemCase{
            "PowerRatingWattsAboveTheRange",
            oneCable(named + goodPoints + R"(, "powerRating": [{"mhz": 100, "watts": 1000001}])"),
            "mine.json: cable 1 \"MINE\", powerRating point 1 watts: must be from 0.01 to "
            "1000000 W (not 1000001)"},
        ProblemCase{"PowerRatingPointUnknownField",
                    oneCable(named + goodPoints +
                             R"(, "powerRating": [{"mhz": 100, "watts": 3, "peak": 9}])"),
                    "mine.json: cable 1 \"MINE\", powerRating point 1 peak: unknown field"},
        ProblemCase{"NestedTooDeeply",
                    oneCable(R"("name": )" + std::string(100000, '[') + std::string(100000, ']')),
                    "mine.json: nested deeper than 64 levels at line 1, column 83"}),
    [](const testing::TestParamInfo<ProblemCase>& param) { return std::string(param.param.what); });

TEST(UserCatalogue, EveryProblemOfTheFileIsReportedAndNoCableIsKept) {
  // The first cable is good and must still be dropped for the faults of the others. In the second,
  // point 1 has a bad value but a good frequency, so 10 MHz becomes the one to exceed and the 5
  // MHz of point 2 is refused as well. The third repeats the name of the first, which was recorded
  // although that cable is not kept in the end.
  const UserCatalogueReading reading = read(R"({"cables": [
    {"name": "GOOD", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}]},
    {"name": "SQ10P-50", "maxFrequencyMhz": -1,
     "attenuation": [{"mhz": 10, "dbPer100ft": -1}, {"mhz": 5}]},
    {"name": "GOOD", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}],
     "vswrGroup": 99}]})");
  EXPECT_TRUE(reading.catalogue.cables.empty());
  // The order is part of the test: cable by cable, and within a cable the name, the maximum
  // frequency, the points and then the group. Within point 2 the missing value comes before the
  // frequency, because both keys are looked up before the order of the frequencies is checked. No
  // line says that the maximum is above the last point, since that is compared only when all
  // points are good.
  EXPECT_EQ(reading.problems,
            (std::vector<std::string>{
                "mine.json: cable 2 \"SQ10P-50\", name: \"SQ10P-50\" is the name of built-in "
                "cable 1",
                "mine.json: cable 2 \"SQ10P-50\", maxFrequencyMhz: must be above 0 (not -1)",
                "mine.json: cable 2 \"SQ10P-50\", attenuation point 1 dbPer100ft: must be 0 or "
                "more (not -1)",
                "mine.json: cable 2 \"SQ10P-50\", attenuation point 2 dbPer100ft: missing",
                "mine.json: cable 2 \"SQ10P-50\", attenuation point 2 mhz: 5 does not increase on "
                "the point before (10 MHz)",
                "mine.json: cable 3 \"GOOD\", name: \"GOOD\" is also the name of cable 1 of the "
                "file",
                "mine.json: cable 3 \"GOOD\", vswrGroup: no VSWR group 99 (1-13, or null for "
                "none)"}));
}

// Builds a file of count good cables named OWN-1, OWN-2 and so on, all different, so that only the
// number of cables or the last name can cause a problem.
std::string cablesNamed(std::size_t count, const std::string& last = "") {
  std::string text = R"({"cables": [)";
  for (std::size_t i = 1; i <= count; ++i) {
    // A given last replaces the name of the final cable only; left empty, that cable is numbered
    // like the rest.
    const std::string name = i == count && !last.empty() ? last : "OWN-" + std::to_string(i);
    text += (i > 1 ? ",\n" : "") + std::string(R"({"name": ")") + name +
            R"(", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}]})";
  }
  return text + "]}";
}

// The limit itself is allowed. One cable more gives a single line about the list and none about
// its cables, because the count is tested before any entry is read. The last part also shows that
// names are compared without regard to case: "own-1" clashes with OWN-1.
TEST(UserCatalogue, TheLargestCatalogueIsReadAndOneMoreCableIsRefused) {
  const UserCatalogueReading largest = read(cablesNamed(mostUserCables));
  EXPECT_EQ(largest.problems, std::vector<std::string>{});
  ASSERT_EQ(largest.catalogue.cables.size(), mostUserCables);
  // The last name shows that the cables keep the order of the file and that none at the end was
  // cut off.
  EXPECT_EQ(largest.catalogue.cables.back().name, "OWN-" + std::to_string(mostUserCables));
  EXPECT_EQ(read(cablesNamed(mostUserCables + 1)).problems,
            std::vector<std::string>{fmt::format(
                "mine.json: cables: holds {} cables, more than the {} a catalogue may hold",
                mostUserCables + 1, mostUserCables)});
  // Each name is held against every one before it, the last against the first.
  EXPECT_EQ(read(cablesNamed(mostUserCables, "own-1")).problems,
            std::vector<std::string>{fmt::format(
                "mine.json: cable {} \"own-1\", name: \"own-1\" is also the name of cable 1 of "
                "the file",
                mostUserCables)});
}

TEST(UserCatalogue, AFileOfManyProblemsListsTwentyAndCountsTheRest) {
  std::string points;
  // Each point gives exactly one problem. A refused frequency never becomes the one to exceed, so
  // every point is held against 0 and gets the same message, and the good value beside it adds
  // nothing.
  for (int i = 0; i < 5000; ++i)
    points += std::string(i ? "," : "") + R"({"mhz": -1, "dbPer100ft": 1})";
  // The maximum frequency of 100 in named adds no problem of its own, because it is not compared
  // with points that failed. The total therefore stays at 5000.
  const UserCatalogueReading reading = read(oneCable(named + R"("attenuation": [)" + points + "]"));
  // Twenty problems and the closing line, which counts the other 5000 - 20 = 4980.
  ASSERT_EQ(reading.problems.size(), 21u);
  EXPECT_EQ(reading.problems[0],
            "mine.json: cable 1 \"MINE\", attenuation point 1 mhz: must be above 0 (not -1)");
  EXPECT_EQ(reading.problems[20], "mine.json: and 4980 more problems");
  EXPECT_TRUE(reading.catalogue.cables.empty());
}

TEST(UserCatalogue, TheHighestAttenuationAndFrequencyAreTaken) {
  // Both limits belong to the allowed range: 100000 MHz as the maximum frequency and as a point,
  // and 33.3 dB. The table above refuses 100001 and 33.31. The first point shows that a loss of 0
  // is allowed at any frequency above 0, and the maximum may equal the last point.
  const UserCatalogueReading reading =
      read(oneCable(R"("name": "EDGE", "maxFrequencyMhz": 100000, "attenuation": [
        {"mhz": 0.001, "dbPer100ft": 0}, {"mhz": 100000, "dbPer100ft": 33.3}])"));
  ASSERT_EQ(reading.problems, std::vector<std::string>{});
  // Compared with the float 33.3f, which is what the reader stores; the double 33.3 would differ
  // from it.
  EXPECT_EQ(reading.catalogue.cables.at(0).values.back(), 33.3f);
  EXPECT_EQ(reading.catalogue.cables.at(0).maxFrequency, 100000);
}

TEST(UserCatalogue, ReadsAVelocityFactorAndAPowerRatingAtTheirLimits) {
  // Three ways to give the optional fields. FAST has both, with the highest velocity factor and
  // with the highest and the lowest power. SLOW has the lowest factor and a null rating. PLAIN has
  // a null factor and no rating field at all. The rating of FAST runs to 100000 MHz although the
  // cable stops at 100: rating points are not held to the cable's own maximum.
  const UserCatalogueReading reading = read(R"({"cables": [
    {"name": "FAST", "maxFrequencyMhz": 100, "velocityFactor": 1, "attenuation": [{"mhz": 100,
     "dbPer100ft": 1}], "powerRating": [{"mhz": 0.5, "watts": 1000000}, {"mhz": 100000,
     "watts": 0.01}]},
    {"name": "SLOW", "maxFrequencyMhz": 100, "velocityFactor": 0.5, "powerRating": null,
     "attenuation": [{"mhz": 100, "dbPer100ft": 1}]},
    {"name": "PLAIN", "maxFrequencyMhz": 100, "velocityFactor": null,
     "attenuation": [{"mhz": 100, "dbPer100ft": 1}]}]})");
  ASSERT_EQ(reading.problems, std::vector<std::string>{});
  const std::vector<UserCable>& cables = reading.catalogue.cables;
  ASSERT_EQ(cables.size(), 3u);
  // An optional compared with a plain value is equal only if it holds one, so this also shows that
  // the factor was read.
  EXPECT_EQ(cables[0].velocityFactor, highestVelocityFactor);
  ASSERT_EQ(cables[0].powerRating.size(), 2u);
  EXPECT_EQ(cables[0].powerRating[0].mhz, 0.5f);
  EXPECT_EQ(cables[0].powerRating[0].watts, highestRatedWatts);
  // The rating has two points for two in the file: no origin is put before them, as is done for
  // the attenuation.
  EXPECT_EQ(cables[0].powerRating[1].mhz, highestUserFrequencyMhz);
  EXPECT_EQ(cables[0].powerRating[1].watts, lowestRatedWatts);
  EXPECT_EQ(cables[1].velocityFactor, lowestVelocityFactor);
  // A null rating and one left out both end as an empty list, while the empty list "[]" in a file
  // is refused in the table above.
  EXPECT_TRUE(cables[1].powerRating.empty());
  EXPECT_FALSE(cables[2].velocityFactor.has_value());
  EXPECT_TRUE(cables[2].powerRating.empty());
}

TEST(UserCatalogue, ALongFileNameIsShownByItsEnd) {
  // 216 characters: 5 before the run of f, 200 in it and 11 after it. The text "[]" is valid JSON
  // but no object, which gives the one problem line that the name has to appear in.
  const std::string source = "/srv/" + std::string(200, 'f') + "/shelf.json";
  const UserCatalogueReading reading = readUserCatalogue("[]", source, builtInCatalogue());
  ASSERT_EQ(reading.problems.size(), 1u);
  // The cut is made at the front, so the part that tells files apart, the name at the end of the
  // path, stays readable.
  EXPECT_TRUE(reading.problems[0].starts_with("…"));
  EXPECT_NE(reading.problems[0].find("ff/shelf.json: must be a JSON object"), std::string::npos);
  EXPECT_EQ(reading.catalogue.source, source);  // as given, for the outputs that name it
}

// An empty list of cables is a valid file, unlike an empty list of attenuation points, which is a
// problem.
TEST(UserCatalogue, AFileWithNoCablesAddsNone) {
  const UserCatalogueReading reading = read(R"({"cables": []})");
  EXPECT_TRUE(reading.problems.empty());
  EXPECT_TRUE(reading.catalogue.cables.empty());
}

// Built-in cable 15 as `quillons cables --format json` writes it.
constexpr const char* builtInFifteen =
    R"({"cable": 15, "name": "RA55P-50", "premiumName": "RA55P-50",
  "standardName": "RA55-50", "source": "built-in", "maxFrequencyMhz": 1000, "vswrGroup": null,
  "attenuation": [{"mhz": 0.5, "dbPer100ft": 0.0071}, {"mhz": 1, "dbPer100ft": 0.01},
  {"mhz": 1.5, "dbPer100ft": 0.0122}, {"mhz": 2, "dbPer100ft": 0.014}, {"mhz": 10, "dbPer100ft": 0.033},
  {"mhz": 20, "dbPer100ft": 0.0481}, {"mhz": 30, "dbPer100ft": 0.06}, {"mhz": 50, "dbPer100ft": 0.078},
  {"mhz": 100, "dbPer100ft": 0.113}, {"mhz": 150, "dbPer100ft": 0.141}, {"mhz": 200, "dbPer100ft": 0.166},
  {"mhz": 300, "dbPer100ft": 0.212}, {"mhz": 400, "dbPer100ft": 0.252}, {"mhz": 500, "dbPer100ft": 0.287},
  {"mhz": 600, "dbPer100ft": 0.32}, {"mhz": 700, "dbPer100ft": 0.351}, {"mhz": 800, "dbPer100ft": 0.379},
  {"mhz": 1000, "dbPer100ft": 0.43}], "velocityFactor": null, "powerRating": null})";

// A whole cable in its own braces, ready to be an element of a list or to be parsed alone, where
// named and goodPoints are only runs of fields.
constexpr const char* ownCable =
    R"({"name": "MINE", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}]})";

TEST(UserCatalogue, ABuiltInCableAsTheToolListsItIsLeftOutAndTheOwnCablesRead) {
  // The built-in entry stands on both sides of the user's cable. That shows that a repeat of it is
  // no clash of names and that an entry left out does not end the reading.
  const UserCatalogueReading reading = read(std::string(R"({"cables": [)") + builtInFifteen + ", " +
                                            ownCable + ", " + builtInFifteen + "]}");
  ASSERT_EQ(reading.problems, std::vector<std::string>{});
  ASSERT_EQ(reading.catalogue.cables.size(), 1u);
  EXPECT_EQ(reading.catalogue.cables[0].name, "MINE");
}

// Built-in cable 15 with one field changed, and the problem that it is then.
struct BuiltInChange {
  // Names the test, under the same rules as in ProblemCase.
  const char* what;
  // Edits the parsed entry in place. It works on JSON and not on text, so that a case can change
  // or remove one field and leave the rest as it was.
  std::function<void(nlohmann::json&)> change;
  std::string problem;
};

class NotTheBuiltInCable : public testing::TestWithParam<BuiltInChange> {};

TEST_P(NotTheBuiltInCable, IsRefusedWithWhereItDiffers) {
  // Parsed anew for each case, so the change of one case cannot reach another.
  nlohmann::json entry = nlohmann::json::parse(builtInFifteen);
  GetParam().change(entry);
  // The changed entry is placed second, behind a good cable. The messages therefore say "cable 2",
  // and the last check shows that the good cable is dropped too. The text that dump writes has its
  // fields in alphabetical order, so the reading cannot depend on the order in the constant.
  const UserCatalogueReading reading = read(
      nlohmann::json{{"cables", nlohmann::json::array({nlohmann::json::parse(ownCable), entry})}}
          .dump());
  ASSERT_EQ(reading.problems.size(), 1u) << testing::PrintToString(reading.problems);
  EXPECT_EQ(reading.problems[0], GetParam().problem);
  EXPECT_TRUE(reading.catalogue.cables.empty());
}

// The common beginning of the cases that still name cable 15 and differ in one field. The field
// that differs comes next, while the message is filed under "source", since it is the mark that
// does not hold.
const std::string fifteen = "mine.json: cable 2 \"RA55P-50\", source: is marked built-in, but its ";

// Index 3 of the attenuation is the point at 2 MHz, whose 0.014 becomes 0.015, and index 17 is the
// last of the 18 points, at 1000 MHz. A removed attenuation is reported like a changed one,
// because only fields expected to be null, the number and the two written names may be absent. The
// group and the velocity factor show that a value is refused where null is expected. UnknownField
// gives one line only: the check of field names reports it, and the comparison with the built-in
// cable goes through the expected fields alone.
INSTANTIATE_TEST_SUITE_P(
    EachChange, NotTheBuiltInCable,
    testing::Values(
        BuiltInChange{"MaxFrequency", [](auto& e) { e["maxFrequencyMhz"] = 900; },
                      fifteen + "maxFrequencyMhz is not that of built-in cable 15"},
        BuiltInChange{"AttenuationValue",
                      [](auto& e) { e["attenuation"][3]["dbPer100ft"] = 0.015; },
                      fifteen + "attenuation is not that of built-in cable 15"},
        BuiltInChange{"AttenuationPointLeftOut", [](auto& e) { e["attenuation"].erase(17); },
                      fifteen + "attenuation is not that of built-in cable 15"},
        BuiltInChange{"AttenuationMissing", [](auto& e) { e.erase("attenuation"); },
                      fifteen + "attenuation is not that of built-in cable 15"},
        BuiltInChange{"VswrGroup", [](auto& e) { e["vswrGroup"] = 4; },
                      fifteen + "vswrGroup is not that of built-in cable 15"},
        BuiltInChange{"VelocityFactor", [](auto& e) { e["velocityFactor"] = 0.8; },
                      fifteen + "velocityFactor is not that of built-in cable 15"},
        BuiltInChange{"Number", [](auto& e) { e["cable"] = 14; },
                      fifteen + "cable is not that of built-in cable 15"},
        BuiltInChange{"StandardName", [](auto& e) { e["standardName"] = "RA50-50"; },
                      fifteen + "standardName is not that of built-in cable 15"},
        BuiltInChange{"NameOfNone", [](auto& e) { e["name"] = "SHELF-9"; },
                      "mine.json: cable 2 \"SHELF-9\", source: is marked built-in, but no "
                      "built-in cable is named \"SHELF-9\""},
        BuiltInChange{"NoName", [](auto& e) { e.erase("name"); },
                      "mine.json: cable 2, source: is marked built-in, but has no name"},
        BuiltInChange{"UnknownField", [](auto& e) { e["colour"] = "red"; },
                      "mine.json: cable 2 \"RA55P-50\", colour: unknown field"}),
    [](const testing::TestParamInfo<BuiltInChange>& testCase) { return testCase.param.what; });

TEST(UserCatalogue, ACableNamedLikeABuiltInOneIsStillRefusedUnlessMarkedBuiltIn) {
  nlohmann::json entry = nlohmann::json::parse(builtInFifteen);
  // Only the mark changes. The entry is then read as a cable of the user's own, and its name,
  // which is a built-in one, is refused. There is no second problem: its null fields mean none,
  // its points are good, and its number and two further names are not checked.
  entry["source"] = "user";
  const UserCatalogueReading reading =
      read(nlohmann::json{{"cables", nlohmann::json::array({entry})}}.dump());
  EXPECT_EQ(reading.problems,
            std::vector<std::string>{"mine.json: cable 1 \"RA55P-50\", name: \"RA55P-50\" is the "
                                     "name of built-in cable 15"});
}

TEST(UserCatalogue, BuiltInEntriesDoNotCountAgainstTheCablesAFileMayHold) {
  // Fills both limits at once, mostUserCables of the user's own and cableCount marked entries.
  // Neither kind takes room from the other.
  nlohmann::json cables = nlohmann::json::array();
  for (std::size_t i = 0; i < mostUserCables; ++i) {
    nlohmann::json own = nlohmann::json::parse(ownCable);
    // The names must differ, or the repeats would be reported in place of the counts under test.
    own["name"] = fmt::format("OWN-{}", i);
    cables.push_back(own);
  }
  // The same cable each time, because the limit counts marked entries and does not ask which
  // cables they are.
  for (int i = 0; i < CableCatalogue::cableCount; ++i)
    cables.push_back(nlohmann::json::parse(builtInFifteen));
  const UserCatalogueReading full = read(nlohmann::json{{"cables", cables}}.dump());
  EXPECT_EQ(full.problems, std::vector<std::string>{});
  // Only the user's own cables are in the result; every marked entry was compared and left out.
  EXPECT_EQ(full.catalogue.cables.size(), mostUserCables);

  // One marked entry too many. The number of own cables is still exactly at its limit, so the
  // first test of the counts passes and only the line about built-in cables appears.
  cables.push_back(nlohmann::json::parse(builtInFifteen));
  const UserCatalogueReading over = read(nlohmann::json{{"cables", cables}}.dump());
  EXPECT_EQ(over.problems, std::vector<std::string>{fmt::format(
                               "mine.json: cables: holds {} cables marked "
                               "built-in, more than the {} built-in cables",
                               CableCatalogue::cableCount + 1, CableCatalogue::cableCount)});
}

}  // namespace
}  // namespace quillons
