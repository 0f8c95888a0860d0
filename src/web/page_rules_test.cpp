/*
 * Holds the published rules against the code that applies them: a bound must be accepted by the
 * field readers and a value just past it refused. Cable ranges are compared with the rows of the
 * table's own JSON instead. The tests share one parsed copy of the rules, which none of them
 * changes.
 */
#include "web/page_rules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "app/command_line.h"
#include "catalogue/load_catalogue.h"
#include "requests/inputs.h"
#include "web/page_model.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

// Parsed during static initialisation, so an exception here ends the program before a single test
// runs. Being const, it is read through at(), which throws on a missing key where operator[] would
// be undefined.
const Json rules = Json::parse(pageRulesJson());

// The page's own reading of the fields: the rules handed to the page must be the ones it applies.
FieldRefusals refusalsOf(CalcMode mode, const std::string& frequency, const std::string& length) {
  // An empty string in a field of the result means that the field was accepted.
  return readPageJob(builtInCatalogue(), {mode, frequency, length, 1, 1}).refusals;
}

TEST(PageRules, NameTheVersionTheProgramsGive) {
  EXPECT_EQ("quill_ex " + rules.at("version").get<std::string>(), versionLine());
}

TEST(PageRules, TheFrequencyRangeIsTheOneTheFieldsAccept) {
  const double lowest = rules.at("frequencyMhz").at(0);
  const double highest = rules.at("frequencyMhz").at(1);
  // The "{}" format writes the shortest decimal that reads back as the same double, so the reader
  // gets the exact bound.
  EXPECT_EQ(refusalsOf(CalcMode::AttenuationMode, fmt::format("{}", lowest), "50").frequency, "");
  EXPECT_EQ(refusalsOf(CalcMode::AttenuationMode, fmt::format("{}", highest), "50").frequency, "");
  EXPECT_NE(refusalsOf(CalcMode::AttenuationMode, fmt::format("{}", lowest - 0.01), "50").frequency,
            "");
  EXPECT_NE(refusalsOf(CalcMode::AttenuationMode, fmt::format("{}", highest + 1), "50").frequency,
            "");
}

TEST(PageRules, TheLongestLengthInEachUnitIsTheOneTheFieldsAccept) {
  for (const char* unit : {"ft", "m"}) {
    const double longest = rules.at("longestLength").at(unit);
    // A bare number is read as feet, so only metres need a suffix. The std::string makes this a
    // comparison of text; two plain literals would compare addresses.
    const std::string suffix = unit == std::string("m") ? "m" : "";
    EXPECT_EQ(
        refusalsOf(CalcMode::AttenuationMode, "2400", fmt::format("{}{}", longest, suffix)).length,
        "")
        << unit;
    EXPECT_NE(
        refusalsOf(CalcMode::AttenuationMode, "2400", fmt::format("{}{}", longest + 1, suffix))
            .length,
        "")
        << unit;
  }
}

TEST(PageRules, TheSweepPointLimitIsTheOneTheToolReads) {
  const int most = rules.at("mostSweepPoints");
  EXPECT_EQ(parsePointCount(std::to_string(most)), most);
  EXPECT_THROW(parsePointCount(std::to_string(most + 1)), InputError);
}

// The rows the page's table lists for a mode, and those of a group among them.
std::vector<int> cablesListed(CalcMode mode, const std::string& group = "") {
  // The parsed table needs a name of its own, because the loop below holds a reference into it.
  const Json table =
      Json::parse(tableJson(CableSet(builtInCatalogue()), {mode, "100", "50", 1, 1}));
  std::vector<int> cables;
  for (const Json& row : table.at("rows"))
    if (group.empty() || row.at("group") == group) cables.push_back(row.at("cable"));
  return cables;
}

std::vector<int> rangeOf(const Json& range) {
  std::vector<int> cables;
  // Both ends belong to the range: first 3 and last 5 give 3, 4, 5.
  for (int cable = range.at("first"); cable <= range.at("last").get<int>(); ++cable)
    cables.push_back(cable);
  return cables;
}

TEST(PageRules, TheCablesOfEachModeAndGroupAreThoseTheTableLists) {
  const Json& cables = rules.at("cables");
  // Comparing vectors also checks order and repeats, so a gap, a duplicate or an unsorted row in
  // the table fails too.
  EXPECT_EQ(cablesListed(CalcMode::InsertionLossMode), rangeOf(cables.at("insertion-loss")));
  EXPECT_EQ(cablesListed(CalcMode::AttenuationMode), rangeOf(cables.at("attenuation")));
  for (const char* group : {"high-temperature", "75-ohm"})
    EXPECT_EQ(cablesListed(CalcMode::AttenuationMode, group), rangeOf(cables.at(group))) << group;
}

// The ranges the page words the refusals of its after-loss fields with are the ones it refuses.
TEST(PageRules, TheLoadSwrAndVelocityFactorRangesAreTheOnesTheFieldsAccept) {
  for (const auto& [field, rule, step] : {std::tuple{"load-swr", "loadSwr", 0.01},
                                          std::tuple{"velocity-factor", "velocityFactor", 0.01}}) {
    const double lowest = rules.at(rule).at(0);
    const double highest = rules.at(rule).at(1);
    EXPECT_EQ(valueRefusalKind(field, fmt::format("{}", lowest)), "") << field;
    EXPECT_EQ(valueRefusalKind(field, fmt::format("{}", highest)), "") << field;
    // The exact kind is asked for here, so a value refused for another reason, such as its
    // spelling, would not pass.
    EXPECT_EQ(valueRefusalKind(field, fmt::format("{}", lowest - step)), "out-of-range") << field;
    EXPECT_EQ(valueRefusalKind(field, fmt::format("{}", highest + step)), "out-of-range") << field;
  }
}

}  // namespace
}  // namespace quillons
