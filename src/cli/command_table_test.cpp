// The one table of the tool's commands: --help, the refusals of a missing or unknown command and
// each command's own --help all come from it, so no list can leave a command out.
#include "cli/command_table.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/tool_run.h"

namespace quillons {
namespace {

std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  for (const ToolCommand& command : toolCommands()) names.emplace_back(command.name);
  return names;
}

// "a, b, c or d" into its names.
std::vector<std::string> listedNames(std::string list) {
  std::vector<std::string> names;
  const std::size_t last = list.rfind(" or ");
  if (last != std::string::npos) list.replace(last, 4, ", ");
  std::istringstream in(list);
  for (std::string name; std::getline(in, name, ',');) names.push_back(name.substr(name[0] == ' '));
  return names;
}

// The name and purpose of every line under "Subcommands:" in quillons --help.
std::vector<std::pair<std::string, std::string>> helpCommands() {
  const Outcome help = quillons({"--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  std::vector<std::pair<std::string, std::string>> listed;
  const std::vector<std::string> text = lines(help.out);
  bool inList = false;
  const std::regex entry("  (\\S+) +(.+)");
  for (const std::string& line : text) {
    std::smatch match;
    if (line == "Subcommands:") {
      inList = true;
    } else if (inList && std::regex_match(line, match, entry)) {
      listed.emplace_back(match[1], match[2]);
    }
  }
  return listed;
}

TEST(CommandTable, HelpListsEveryCommandWithItsPurposeInOrder) {
  std::vector<std::pair<std::string, std::string>> expected;
  for (const ToolCommand& command : toolCommands())
    expected.emplace_back(command.name, command.purpose);
  EXPECT_EQ(helpCommands(), expected);
}

TEST(CommandTable, EveryCommandHasItsOwnHelpUnderItsPurpose) {
  for (const ToolCommand& command : toolCommands()) {
    const Outcome help = quillons({std::string(command.name), "--help"});
    EXPECT_EQ(help.status, 0) << command.name;
    ASSERT_FALSE(help.out.empty()) << command.name;
    EXPECT_EQ(lines(help.out).front(), command.purpose);
    EXPECT_NE(help.out.find("Usage: quillons " + std::string(command.name) + " [OPTIONS]"),
              std::string::npos)
        << help.out;
  }
}

// Without a command, with options but no command, and with a word that is no command, the
// refusal lists the commands that --help lists, in its order.
TEST(CommandTable, TheRefusalsOfAMissingOrUnknownCommandListEveryCommand) {
  struct Case {
    std::vector<std::string> arguments;
    std::string before, after;  // around the list
  };
  const Case cases[] = {
      {{}, "quillons: give a command: ", " (quillons --help tells what each does)\n"},
      {{"--format", "json"},
       "quillons: give a command: ",
       " (quillons --help tells what each does)\n"},
      {{"frob"}, "quillons: unknown command \"frob\" (", ")\n"},
      {{"Sweep", "--points", "3"}, "quillons: unknown command \"Sweep\" (", ")\n"},
  };
  std::vector<std::string> helpNames;
  for (const auto& [name, purpose] : helpCommands()) helpNames.push_back(name);
  ASSERT_EQ(helpNames, tableNames());
  for (const Case& c : cases) {
    const Outcome run = quillons(c.arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    ASSERT_TRUE(run.err.starts_with(c.before)) << run.err;
    ASSERT_TRUE(run.err.ends_with(c.after)) << run.err;
    const std::string list =
        run.err.substr(c.before.size(), run.err.size() - c.before.size() - c.after.size());
    EXPECT_EQ(listedNames(list), helpNames) << run.err;
  }
}

TEST(CommandTable, NamesTheCommandsAsASentence) {
  EXPECT_EQ(listedNames(commandNamesText()), tableNames());
  EXPECT_EQ(commandNamesText().find(" or "), commandNamesText().rfind(" or "));
}

}  // namespace
}  // namespace quillons
