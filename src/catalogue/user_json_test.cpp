#include "catalogue/user_json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/input_limits.h"

namespace quillons {
namespace {

// A case's text, or what makes it: a text of megabytes is made only by the case that reads it, not
// at every start of the test program, which builds every case's parameters.
struct CaseText {
  CaseText(const char* given) : fixed(given) {}
  CaseText(std::string given) : fixed(std::move(given)) {}
  CaseText(std::string (*maker)()) : make(maker) {}
  std::string text() const { return make ? make() : fixed; }

  std::string fixed;
  std::string (*make)() = nullptr;
};

struct JsonCase {
  const char* name;
  CaseText text;
  std::string problem;
};

class UserJsonProblem : public testing::TestWithParam<JsonCase> {};

TEST_P(UserJsonProblem, SaysWhereTheTextStopsBeingJson) {
  EXPECT_EQ(readUserJson(GetParam().text.text()).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UserJsonProblem,
    testing::Values(
        JsonCase{"Empty", "", "not readable as JSON at line 1, column 1"},
        JsonCase{"UnendedList", "{\"cables\": [", "not readable as JSON at line 1, column 13"},
        JsonCase{"MissingComma", "{\"cables\": [\n  {\"name\": \"A\"}\n  {\"name\": \"B\"}]}",
                 "not readable as JSON at line 3, column 3"},
        JsonCase{"StrayLetterAfterGreek", "{\"name\": \"Ωmega\" x}",
                 "not readable as JSON at line 1, column 18"},
        JsonCase{"TrailingComma", "[1, 2,]", "not readable as JSON at line 1, column 7"},
        JsonCase{"RawControlInAString", "[\"a\x1b\"]", "not readable as JSON at line 1, column 4"},
        JsonCase{"NestedTooDeeply", std::string(100000, '[') + std::string(100000, ']'),
                 "nested deeper than 64 levels at line 1, column 65"},
        JsonCase{"NestedTooDeeplyInAnObject",
                 std::string("{\"cables\": [{\"name\": ") + std::string(1000, '{') + "}]}",
                 "nested deeper than 64 levels at line 1, column 83"},
        JsonCase{"NumberBeyondADouble", "{\"cables\": [{\"maxFrequencyMhz\": 1e3900}]}",
                 "holds a number too large to be read (beyond 1.8e308)"},
        JsonCase{"LargerThanTheLimit",
                 +[] { return std::string("[") + std::string(largestFileBytes, ' ') + "]"; },
                 "larger than 4 MiB, the most a catalogue or link file may be"}),
    [](const testing::TestParamInfo<JsonCase>& c) { return std::string(c.param.name); });

TEST(UserJson, ReadsAGoodDocumentUpToTheLimits) {
  const UserJson read = readUserJson(R"({"cables": [{"name": "Ωmega"}]})");
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.document.at("cables").at(0).at("name"), "Ωmega");
  // As deep and as large as allowed.
  EXPECT_EQ(readUserJson(std::string(64, '[') + std::string(64, ']')).problem, "");
  // Each text a std::string first: g++ 12 warns of an overlapping copy in "[" + std::string.
  std::string largest = std::string("[") + std::string(largestFileBytes - 2, ' ') + "]";
  EXPECT_EQ(readUserJson(largest).problem, "");
}

}  // namespace
}  // namespace quillons
