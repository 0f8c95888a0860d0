/*
 * Shows the two help pages and names the step that follows each. The instructions page draws a
 * fixed table of lines and waits for M or Q. M leads to the readme step, which shows a notice,
 * waits for ENTER, runs the pager and hands back to the instructions. Neither function calls the
 * other: the returned Step is the only link, so each page sets its own colours and clears the
 * screen before it writes.
 */
#include "app/instructions.h"

#include <array>
#include <string_view>

#include "console/screen_writing.h"

namespace quillons {
namespace {

struct PageLine {
  int row;
  int column;
  std::string_view text;
};

// The array size must match the entries: an 18th line would not compile, and with only 16 the last
// element would be an empty line at row 0, column 0.
constexpr std::array<PageLine, 17> instructionLines = {{
    {2, 34, "INSTRUCTIONS"},
    {4, 1, "  Follow the prompts and enter the frequency, connector #1 and connector #2"},
    {5, 1, "  (for insertion loss), and the cable assembly length. Based on this data,"},
    {6, 1, "  the program will calculate the total loss for most Ostrel coaxial cables."},
    {7, 1, "  For insertion loss, this includes attenuation, connector loss and reflective"},
    {8, 1, "  loss. Finally, the program calculates the efficiency of the assembly. When"},
    {9, 1, "  done, you have the option to do another, print out the table or quit."},
    {11, 1, "  Both attenuation and insertion loss results use nominal attenuation"},
    {12, 1, "  specifications in the calculations. Because insertion loss calculations"},
    {13, 1, "  include reflective losses, the use of premium low VSWR cable is assumed"},
    {14, 1, "  because it provides a guaranteed maximum VSWR."},
    {16, 1, "  QUILLONS is a program designed to calculate the attenuation or insertion"},
    {17, 1, "  loss of most Ostrel TAVRIN coaxial cables. It is intended as a guide to aid"},
    {18, 1, "  the designer in comparing TAVRIN cables and their performance. If you"},
    {19, 1, "  require a guaranteed maximum loss, please contact Ostrel for assistance."},
    {21, 1, "  For the latest information, either press \"M\" now to read the README.DOC file"},
    {22, 1, "  or type \"README\" and press ENTER at the DOS prompt."},
}};

}  // namespace

Step showInstructions(App& app) {
  Screen& screen = app.console.screen;
  setNormalColours(screen, app.colours);
  screen.clearScreen();
  for (const PageLine& line : instructionLines)
    writeLineAt(screen, line.row, line.column, line.text);
  // No line end follows the prompt, so the cursor rests right after it, at column 32 + 17 = 49.
  screen.locate(24, 32);
  screen.writeText("(Q)uit  -  (M)ore");
  for (;;) {
    const std::string key = app.console.keyboard.nextKey();
    if (key == "M" || key == "m") return Step::Readme;
    if (key == "Q" || key == "q") return Step::Menu;
  }
}

Step showReadme(App& app) {
  Screen& screen = app.console.screen;
  // The notice uses 7 on 0 instead of the configured colours; the instructions page sets those
  // again when it redraws.
  screen.setColours(7, 0);
  screen.clearScreen();
  writeLineAt(screen, 10, 19, "Press CTRL+C anytime to return to QUILLONS.");
  writeLineAt(screen, 15, 28, "Press RETURN to continue.");
  app.console.keyboard.waitForEnter();
  screen.clearScreen();
  app.pager.show(readmeName);
  return Step::Instructions;
}

}  // namespace quillons
