/*
 * Pins the places given for byte offsets, across line breaks, multi-byte characters and offsets
 * past the end, and the index of the first bracket nested beyond a limit. The nesting table runs
 * with a limit of 3, and one long text checks the exact boundary.
 */
#include "base/json_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillons {
namespace {

TEST(PlaceOf, CountsLinesAndCharacters) {
  const std::string text = "{\n  \"name\": \"Ωx\",\n  oops";
  EXPECT_EQ(placeText(placeOf(text, 0)), "line 1, column 1");
  EXPECT_EQ(placeText(placeOf(text, 2)), "line 2, column 1");
  // The Greek letter is two bytes and one column.
  EXPECT_EQ(placeText(placeOf(text, text.find('x') + 1)), "line 2, column 14");
  EXPECT_EQ(placeText(placeOf(text, text.find("oops"))), "line 3, column 3");
  // An offset past the end counts as the end: "oops" fills columns 3 to 6, so column 7 follows.
  EXPECT_EQ(placeText(placeOf(text, text.size() + 10)), "line 3, column 7");
}

struct NestingCase {
  const char* name;
  std::string text;
  std::optional<std::size_t> at;
};

class TooDeeplyNested : public testing::TestWithParam<NestingCase> {};

TEST_P(TooDeeplyNested, FindsTheFirstBracketBeyondTheDepth) {
  EXPECT_EQ(tooDeeplyNestedAt(GetParam().text, 3), GetParam().at);
}

// Each number is the index of the fourth bracket open at once. In OneDeeper the brackets at 0, 1
// and 7 reach depth 3 and the one at 8 exceeds it; the unbalanced closers leave the depth at 0, so
// the openers at 5 to 8 count from there.
INSTANTIATE_TEST_SUITE_P(
    Texts, TooDeeplyNested,
    testing::Values(NestingCase{"AtTheDepth", "[{\"a\": [1]}]", std::nullopt},
                    NestingCase{"OneDeeper", "[{\"a\": [[1]]}]", 8},
                    NestingCase{"SiblingsDoNotAddUp", "[[1],[2],[3],{\"b\":[4]}]", std::nullopt},
                    NestingCase{"BracketsInStringsAreText", "[\"[[[[{{{{\"]", std::nullopt},
                    NestingCase{"EscapedQuoteStaysInTheString", R"(["\"[[[[", [[1]]])",
                                std::nullopt},
                    NestingCase{"EscapedBackslashEndsBeforeTheQuote", R"(["\\", [[[1]]]])", 9},
                    NestingCase{"UnbalancedClosersAreLeftToTheParser", "]]]]][[[[", 8},
                    NestingCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<NestingCase>& c) { return std::string(c.param.name); });

TEST(TooDeeplyNested, AHundredThousandBracketsAreFoundAtOnce) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Indexes start at 0, so the 65th bracket stands at 64.
  EXPECT_EQ(tooDeeplyNestedAt(deep, 64), 64u);
  // Depth equal to the limit is still allowed.
  EXPECT_EQ(tooDeeplyNestedAt(deep, 100000), std::nullopt);
}

}  // namespace
}  // namespace quillons
