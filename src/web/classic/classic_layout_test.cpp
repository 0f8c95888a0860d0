/*
 * Checks the layout JSON by using it as the page's script would: it unpacks a real frame with the
 * published shifts and masks, sends the published scan codes through programKeyOf and looks up the
 * published printer names. The JSON is parsed once into a constant that the tests share. A number
 * that no longer matches the C++ side therefore shows up as a failed round trip.
 */
#include "web/classic/classic_layout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "web/classic/browser_keys.h"
#include "web/classic/page_printer_port.h"
#include "web/classic/screen_frame.h"

namespace quillons {
namespace {

const nlohmann::json layout = nlohmann::json::parse(classicLayoutJson());

// A cell as the view's script reads it, with nothing but the layout.
struct ReadCell {
  char32_t character;
  int foreground;
  int background;
  bool blink;
};
ReadCell readCell(std::uint32_t cell) {
  const auto& bits = layout.at("cell");
  const auto field = [&](const char* shift, const char* mask) {
    // The shift binds tighter than &, so the cell is moved down first and masked afterwards. The
    // masks therefore describe a value already at bit 0, such as 15 for the foreground.
    return static_cast<int>(cell >> bits.at(shift).get<int>() & bits.at(mask).get<unsigned>());
  };
  return {cell & bits.at("characterMask").get<std::uint32_t>(),
          field("foregroundShift", "foregroundMask"), field("backgroundShift", "backgroundMask"),
          (cell >> bits.at("blinkShift").get<int>() & 1) != 0};
}

TEST(ClassicLayout, ReadsAFramesCellsBackAsTheScreenHasThem) {
  Screen screen;
  // 31 is 16 + 15, blink plus colour 15. Background 12 keeps only its low three bits, 12 & 7 = 4,
  // which is the value expected below.
  screen.setColours(31, 12, 1);  // blinking bright white on red
  // The last row and column, so this cell must be the final one in the frame's array.
  screen.locate(25, 80);
  screen.writeText(std::string(1, static_cast<char>(219)));  // a full block: U+2588
  screen.setColours(9, 3);
  screen.locate(1, 1);
  screen.writeText("Q");
  const ScreenFrame frame = frameOf(screen);
  EXPECT_EQ(layout.at("rows"), Screen::rowCount);
  EXPECT_EQ(layout.at("columns"), Screen::columnCount);
  EXPECT_EQ(frame.cells.size(),
            layout.at("rows").get<std::size_t>() * layout.at("columns").get<std::size_t>());
  const ReadCell last = readCell(frame.cells.back());
  EXPECT_EQ(last.character, U'\u2588');
  EXPECT_EQ(last.foreground, 15);
  EXPECT_EQ(last.background, 4);
  EXPECT_TRUE(last.blink);
  const ReadCell first = readCell(frame.cells.front());
  EXPECT_EQ(first.character, U'Q');
  EXPECT_EQ(first.foreground, 9);
  EXPECT_EQ(first.background, 3);
  EXPECT_FALSE(first.blink);
}

TEST(ClassicLayout, EveryKeyItNamesReachesTheProgramAsItsScanCode) {
  const int base = layout.at("scanKeyBase");
  std::set<int> codes;
  for (const auto& [name, code] : layout.at("scanCodes").items()) {
    EXPECT_EQ(programKeyOf(base + code.get<int>()), keys::scan(code.get<unsigned char>())) << name;
    codes.insert(code.get<int>());
  }
  EXPECT_EQ(layout.at("scanCodes").at("ArrowUp"), keys::up);
  EXPECT_EQ(layout.at("scanCodes").at("F10"), keys::f10);
  EXPECT_FALSE(layout.at("scanCodes").contains("F5"));     // the browser's reload
  EXPECT_EQ(codes.size(), layout.at("scanCodes").size());  // no two keys alike
}

TEST(ClassicLayout, NamesEveryPrinterConditionTheAddressMayAskFor) {
  const auto& names = layout.at("printerConditions");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(printerConditionNamed(names.front().get<std::string>()), PrinterCondition::Ready);
  std::set<PrinterCondition> conditions;
  for (const auto& name : names) {
    const auto condition = printerConditionNamed(name.get<std::string>());
    ASSERT_TRUE(condition) << name;
    conditions.insert(*condition);
  }
  // The set merges repeated conditions, so two names for one condition would not both count
  // towards the 6.
  EXPECT_EQ(conditions.size(), 6u);  // Ready, OffLine, OutOfPaper, DeviceFault, Timeout, IoError
}

}  // namespace
}  // namespace quillons
