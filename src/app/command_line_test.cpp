/*
 * Checks which request a command line makes, and that the version line agrees with the title
 * screen. The request cases are rows of one table, covering each option alone, options in both
 * orders, and near misses that must still run the program.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/title_screen.h"
#include "testing/case_name.h"

namespace quillons {
namespace {

struct RequestCase {
  const char* name;
  std::vector<std::string> arguments;
  CommandLineRequest expected;
};

// Quotes each argument, so that blanks inside it and the borders between arguments show in a
// failure message.
void PrintTo(const RequestCase& c, std::ostream* out) {
  for (const std::string& argument : c.arguments) *out << '"' << argument << "\" ";
}

class CommandLine : public testing::TestWithParam<RequestCase> {};

TEST_P(CommandLine, AsksForTheProgramTheUsageScreenOrTheVersion) {
  EXPECT_EQ(commandLineRequest(GetParam().arguments), GetParam().expected);
}

using enum CommandLineRequest;

// The "/?" rows show that leading blanks are dropped but a trailing blank or a second argument is
// not. The "--help" rows show that an option counts after colours too, but only when the whole
// argument matches.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(RequestCase{"None_Run", {}, Run},
                    RequestCase{"Colours_Run", {"15", "01", "14", "05"}, Run},
                    RequestCase{"SlashQuestionMark_Usage", {"/?"}, Usage},
                    RequestCase{"SlashQuestionMarkAfterBlanks_Usage", {"  /?"}, Usage},
                    RequestCase{"SlashQuestionMarkAndABlank_Run", {"/? "}, Run},
                    RequestCase{"SlashQuestionMarkAndMore_Run", {"/?", "15"}, Run},
                    RequestCase{"LongHelp_Usage", {"--help"}, Usage},
                    RequestCase{"ShortHelp_Usage", {"-h"}, Usage},
                    RequestCase{"HelpAfterColours_Usage", {"15", "01", "--help"}, Usage},
                    RequestCase{"Version_Version", {"--version"}, Version},
                    RequestCase{"HelpBeforeVersion_Usage", {"-h", "--version"}, Usage},
                    RequestCase{"VersionBeforeHelp_Version", {"--version", "--help"}, Version},
                    // Options are taken as typed: other spellings are colour text.
                    RequestCase{"CapitalHelp_Run", {"--HELP"}, Run},
                    RequestCase{"CapitalH_Run", {"-H"}, Run},
                    RequestCase{"HelpWithABlank_Run", {"--help "}, Run},
                    RequestCase{"AbbreviatedVersion_Run", {"--ver"}, Run}),
    CaseName());

TEST(VersionLine, NamesTheProgramAndTheVersionTheTitleScreenShows) {
  const std::string line = versionLine();
  // An ASSERT, because the substr(9) below needs the nine characters of "quill_ex " to be there.
  ASSERT_TRUE(line.starts_with("quill_ex ")) << line;
  Screen screen;
  showTitleScreen(screen, ColourScheme{});
  // line.size() - 9 is the length of the version and 8 that of "Version ", so a version of three
  // characters compares 11 characters from column index 34.
  EXPECT_EQ(screen.row(15).substr(34, 8 + line.size() - 9), "Version " + line.substr(9));
  // The rest of the row must be blank, or a longer version on the screen that merely starts with
  // this one would pass.
  EXPECT_EQ(screen.row(15).substr(34 + 8 + line.size() - 9).find_first_not_of(' '),
            std::string::npos);
}

}  // namespace
}  // namespace quillons
