/*
 * Checks programKeyOf against a table of page numbers, each paired with the key string expected,
 * or with nullopt where the number must be dropped. Characters, control codes and scan codes all
 * go through the same assertion.
 */
#include "web/classic/browser_keys.h"

#include <gtest/gtest.h>

#include "console/keyboard.h"

namespace quillons {
namespace {

struct KeyCase {
  const char* name;
  int code;
  // nullopt means that the number must give no key at all, which is not the same as an empty
  // string.
  std::optional<std::string> key;
};

class BrowserKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(BrowserKeys, GiveTheTerminalsKeyCodes) {
  EXPECT_EQ(programKeyOf(GetParam().code), GetParam().key);
}

// The accented letter exercises the code page step: U+00E9 must come out as the single byte 0x82.
// F1 to F10 run from scan code 59 to 68; 133 and 0 are not among the accepted scan codes, so both
// give nullopt although they are not below scanKeyBase.
INSTANTIATE_TEST_SUITE_P(Page, BrowserKeys,
                         testing::Values(KeyCase{"Enter", '\r', keys::enter},
                                         KeyCase{"Backspace", '\b', keys::backspace},
                                         KeyCase{"Escape", 27, keys::escape},
                                         KeyCase{"Tab", '\t', "\t"}, KeyCase{"Letter", 'q', "q"},
                                         KeyCase{"Space", ' ', " "}, KeyCase{"Digit", '7', "7"},
                                         KeyCase{"AccentedLetter", 0xE9, std::string(1, '\x82')},
                                         KeyCase{"NoCodePageForm", 0x20AC, std::nullopt},
                                         KeyCase{"ControlCharacter", 3, std::nullopt},
                                         KeyCase{"Delete127", 127, std::nullopt},
                                         KeyCase{"Up", scanKeyBase + 72, keys::scan(keys::up)},
                                         KeyCase{"Home", scanKeyBase + 71, keys::scan(keys::home)},
                                         KeyCase{"End", scanKeyBase + 79, keys::scan(keys::end)},
                                         KeyCase{"Del", scanKeyBase + 83, keys::scan(keys::del)},
                                         KeyCase{"F1", scanKeyBase + 59, keys::scan(keys::f1)},
                                         KeyCase{"F10", scanKeyBase + 68, keys::scan(keys::f10)},
                                         KeyCase{"F11Unknown", scanKeyBase + 133, std::nullopt},
                                         KeyCase{"ScanZero", scanKeyBase, std::nullopt}),
                         [](const testing::TestParamInfo<KeyCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace quillons
