// The one table of the tool's commands: --help, the refusals of a missing or unknown command and
// each command's own --help all come from it, so no list can leave a command out.
#include "cli/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "requests/column_units.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

// Copies the table's string_view names into owned strings, in table order, so they compare
// directly with names read back from the tool's output.
std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  for (const ToolCommand& command : toolCommands()) names.emplace_back(command.name);
  return names;
}

// "a, b, c or d" into its names.
std::vector<std::string> listedNames(std::string list) {
  std::vector<std::string> names;
  // Turning the last " or " into a comma leaves one separator to split at: "a, b or c" becomes "a,
  // b, c". A list of one name has no " or " and stays whole.
  const std::size_t last = list.rfind(" or ");
  if (last != std::string::npos) list.replace(last, 4, ", ");
  std::istringstream in(list);
  // Splitting at the comma leaves a blank in front of each name but the first. The comparison
  // gives 1 or 0, which serves as the offset that drops it.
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
  // Two blanks, a name without blanks, then its purpose. The third character must not be blank, so
  // a line indented deeper, such as a wrapped purpose, is no entry.
  const std::regex entry("  (\\S+) +(.+)");
  for (const std::string& line : text) {
    std::smatch match;
    // Option lines above this heading can have the same shape as an entry, so nothing counts until
    // the heading has been seen.
    if (line == "Subcommands:") {
      inList = true;
    } else if (inList && std::regex_match(line, match, entry)) {
      listed.emplace_back(match[1], match[2]);
    }
  }
  return listed;
}

TEST(CommandTable, HelpListsEveryCommandWithItsPurposeInOrder) {
  // Name and purpose are compared as pairs in one list, so a missing, extra, reordered or wrongly
  // described command fails alike.
  std::vector<std::pair<std::string, std::string>> expected;
  for (const ToolCommand& command : toolCommands())
    expected.emplace_back(command.name, command.purpose);
  EXPECT_EQ(helpCommands(), expected);
}

TEST(CommandTable, EveryCommandHasItsOwnHelpUnderItsPurpose) {
  for (const ToolCommand& command : toolCommands()) {
    const Outcome help = quillons({std::string(command.name), "--help"});
    EXPECT_EQ(help.status, 0) << command.name;
    // This has to stop the test, because front() below needs at least one line.
    ASSERT_FALSE(help.out.empty()) << command.name;
    // Only the first line of the help is compared, so a purpose has to fit there whole, without a
    // line break.
    EXPECT_EQ(lines(help.out).front(), command.purpose);
    EXPECT_NE(help.out.find("Usage: quillons " + std::string(command.name) + " [OPTIONS]"),
              std::string::npos)
        << help.out;
  }
}

// Without a command, with options but no command, and with a word that is no command, the
// refusal lists the commands that --help lists, in its order.
TEST(CommandTable, TheRefusalsOfAMissingOrUnknownCommandListEveryCommand) {
  // The texts before and after the list are given in full, so what is left between them must be
  // the list alone.
  struct Case {
    std::vector<std::string> arguments;
    std::string before, after;  // around the list
  };
  // "Sweep" shows that names are matched with their case, and that options after an unknown word
  // don't change its refusal.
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
  // Checks the parsed help against the table first. If the help were misread, the comparisons
  // below would measure the refusals against a wrong list.
  ASSERT_EQ(helpNames, tableNames());
  for (const Case& c : cases) {
    const Outcome run = quillons(c.arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    // The cut below subtracts both lengths from the message, so it is meaningful only when both
    // ends have matched.
    ASSERT_TRUE(run.err.starts_with(c.before)) << run.err;
    ASSERT_TRUE(run.err.ends_with(c.after)) << run.err;
    const std::string list =
        run.err.substr(c.before.size(), run.err.size() - c.before.size() - c.after.size());
    EXPECT_EQ(listedNames(list), helpNames) << run.err;
  }
}

// The help of a command with every run of blanks and line ends as one blank.
std::string helpText(const std::string& command) {
  // The help may break a phrase over two lines. With each run of white space made one blank, a
  // plain find still meets "frequencyMhz in MHz".
  const Outcome help = quillons({command, "--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  return std::regex_replace(help.out, std::regex("\\s+"), " ");
}

// Every column of a command's CSV that holds a measure says its unit in the command's --help;
// the others name or count things, or are ratios.
TEST(CommandTable, EachCommandsHelpGivesTheUnitOfEveryMeasuredColumn) {
  // A column that a command newly writes must be listed either here or in columnUnits(), or this
  // test fails.
  const std::set<std::string> withoutUnit = {"lengthUnit",
                                             "cable",
                                             "name",
                                             "source",
                                             "status",
                                             "unavailable",
                                             "kind",
                                             "item",
                                             "connector1",
                                             "connector2",
                                             "vswr1",
                                             "vswr2",
                                             "premiumName",
                                             "standardName",
                                             "vswrGroup",
                                             "connector",
                                             "catalogueRatingText",
                                             "loadSwr",
                                             "inputSwr",
                                             "velocityFactor",
                                             "velocityFactorSource",
                                             "overRating"};
  // Options such as --power add columns to the header, so some commands run with several of them
  // to bring those columns out. sweep names no format because it writes CSV by default.
  const std::vector<std::vector<std::string>> runs = {
      {"insertion-loss", "--frequency", "2400", "--length", "5", "--connectors", "N,N", "--power",
       "1W", "--format", "csv"},
      {"insertion-loss", "--frequency", "2400", "--length", "5", "--connectors", "N,N", "--power",
       "1W", "--load-swr", "2", "--velocity-factor", "0.7", "--format", "csv"},
      {"attenuation", "--frequency", "2400", "--length", "5", "--power", "1W", "--format", "csv"},
      {"attenuation", "--frequency", "2400", "--length", "5", "--power", "1W", "--load-swr", "2",
       "--velocity-factor", "0.7", "--format", "csv"},
      {"sweep", "--from", "1", "--to", "2", "--points", "2", "--length", "5", "--connectors",
       "N,N"},
      {"budget", "--frequency", "2400", "--max-loss", "3", "--format", "csv"},
      {"link", "--frequency", "2400", "--segment", "1:5:N,N", "--segment", "2:5:N,N", "--loss",
       "1:arrester", "--power", "1W", "--format", "csv"},
      {"cables", "--format", "csv"},
      {"connectors", "--format", "csv"},
  };
  for (const std::vector<std::string>& run : runs) {
    const Outcome csv = quillons(run);
    // A refused run writes nothing to standard output, and the header line read below would not
    // exist.
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::string help = helpText(run[0]);
    std::istringstream header(lines(csv.out).at(0));
    for (std::string column; std::getline(header, column, ',');) {
      // Numbered columns such as cable1 and cable2 can't be listed one by one, so a pattern lets
      // them through.
      if (withoutUnit.contains(column) || std::regex_match(column, std::regex("cable[0-9]+")))
        continue;
      const auto unit = std::find_if(columnUnits().begin(), columnUnits().end(),
                                     [&](const ColumnUnit& c) { return c.column == column; });
      // Stops before the end iterator would be dereferenced in the next check.
      ASSERT_NE(unit, columnUnits().end()) << run[0] << " writes " << column << " without a unit";
      // The blank in front makes the match start at a word, so a column is not found inside a
      // longer name that ends the same way.
      EXPECT_NE(help.find(" " + column + " in " + std::string(unit->unit)), std::string::npos)
          << run[0] << " --help: " << help;
    }
  }
}

TEST(CommandTable, TheUnitsAreTheOnesTheOutputsUse) {
  // These phrases are written out here and not taken from columnUnits(). The test above compares
  // the help with that table and would accept a unit that is wrong in both.
  const std::pair<const char*, const char*> said[] = {
      {"insertion-loss", "insertionLoss in dB"},
      {"insertion-loss", "efficiency in %"},
      {"insertion-loss", "powerOutDbm in dBm"},
      {"attenuation", "attenuationPer100 in dB per 100 lengthUnit"},
      {"attenuation", "length in lengthUnit (ft or m)"},
      {"sweep", "frequencyMhz in MHz"},
      {"budget", "feet in ft, metres in m"},
      {"link", "highestChange in dB"},
      {"link", "powerOutWattsLowest in W"},
      {"cables", "maxFrequencyMhz in MHz"},
      {"connectors", "maxFrequencyMhz in MHz"},
  };
  for (const auto& [command, text] : said)
    EXPECT_NE(helpText(command).find(text), std::string::npos) << command << ": " << text;
}

TEST(CommandTable, NamesTheCommandsAsASentence) {
  EXPECT_EQ(listedNames(commandNamesText()), tableNames());
  // The first and the last " or " are the same one, so the sentence joins only its final name that
  // way. The round trip above alone would not notice a second one clearly.
  EXPECT_EQ(commandNamesText().find(" or "), commandNamesText().rfind(" or "));
}

}  // namespace
}  // namespace quillons
