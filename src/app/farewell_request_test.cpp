#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "app/app.h"
#include "base/errors.h"
#include "base/step.h"
#include "console/screen_pager.h"
#include "testing/recording_port.h"
#include "testing/scripted_keyboard.h"

namespace quillons {
namespace {

// Plays a key script, then asks for the end as a terminal does for Q on its notice that the window
// is too small, wherever the program waits for the next key; it keeps the screen seen then.
class KeyboardAskingToEnd : public Keyboard {
 public:
  KeyboardAskingToEnd(std::string_view script, const Screen& screen)
      : script_(script), screen_(screen) {}
  std::string nextKey() override { return script_.keysLeft() > 0 ? script_.nextKey() : ask(); }
  void pause(std::chrono::milliseconds duration) override { script_.pause(duration); }
  std::string seenWhenAsked;

 private:
  [[noreturn]] std::string ask() {
    for (int row = 1; row <= Screen::rowCount; ++row) seenWhenAsked += screen_.row(row) + "\n";
    throw FarewellRequested();
  }
  ScriptedKeyboard script_;
  const Screen& screen_;
};

struct WaitingPlace {
  const char* name;
  const char* keys;
  const char* shown;     // a text on the screen that waits
  int printerError = 0;  // the printer fails with it at the first byte
};

void PrintTo(const WaitingPlace& place, std::ostream* out) {
  *out << place.name;
}

class FarewellRequest : public testing::TestWithParam<WaitingPlace> {};

TEST_P(FarewellRequest, EndsTheProgramWithTheFarewellFromWhereItWaits) {
  Screen screen;
  KeyboardAskingToEnd keyboard(GetParam().keys, screen);
  RecordingPort port;
  if (GetParam().printerError != 0) port.failAt(0, GetParam().printerError);
  Printer printer(port);
  UnwatchedDisplay display;
  // The pager says it cannot be read, and waits.
  ScreenPager pager({screen, keyboard, display},
                    [](std::string_view name) { return "no such folder/" + std::string(name); });
  App app({screen, keyboard, display}, printer, pager, {});

  const ProgramEnd end = runProgram(app);

  EXPECT_NE(keyboard.seenWhenAsked.find(GetParam().shown), std::string::npos)
      << keyboard.seenWhenAsked;
  EXPECT_EQ(end.exitStatus, 0);
  EXPECT_TRUE(end.leaveScreen);
  EXPECT_TRUE(end.errorReport.empty());
  EXPECT_EQ(screen.row(1).substr(0, 48), "Thank you for using Ostrel Corporation products.");
  for (int row = 2; row <= Screen::rowCount; ++row)
    EXPECT_EQ(screen.row(row), std::string(Screen::columnCount, ' ')) << row;
  EXPECT_EQ(screen.cell(1, 1).foreground, 7);
  EXPECT_EQ(screen.cell(1, 1).background, 0);
}

const WaitingPlace waitingPlaces[] = {
    {"TitleScreen", "", "Press ENTER to continue"},
    {"Menu", "<ret>", "Press Choice"},
    {"Instructions", "<ret> r", "(Q)uit  -  (M)ore"},
    {"ReadmeNotice", "<ret> r m", "Press RETURN to continue."},
    {"ProgramsOwnPager", "<ret> r m <ret>", "README.DOC: the file cannot be read."},
    {"EmptyFrequencyField", "<ret> 2", "ENTER FREQUENCY BETWEEN"},
    {"HalfTypedFrequency", "<ret> 2 24", "24"},
    {"FrequencyRangeBox", "<ret> 2 99999<ret>", "SELECTED FREQUENCY MUST BE WITHIN"},
    {"ConnectorField", "<ret> 2 2400<ret>", "ENTER 1-7 FOR CONNECTOR #1:"},
    {"LengthField", "<ret> 3 2400<ret>", "ENTER CABLE LENGTH:"},
    {"ResultsPrompt", "<ret> 2 2400<ret> 1 1 50<ret>", "Do another (Y/N)"},
    {"PrinterErrorBox", "<ret> 2 2400<ret> 1 1 50<ret> p", "PRINTER ERROR", errors::deviceTimeout},
};
INSTANTIATE_TEST_SUITE_P(WaitingPlaces, FarewellRequest, testing::ValuesIn(waitingPlaces),
                         [](const auto& place) { return std::string(place.param.name); });

}  // namespace
}  // namespace quillons
