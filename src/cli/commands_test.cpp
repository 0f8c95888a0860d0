/*
 * Runs the whole tool in-process through quillons() and checks its status, standard output and
 * error text for each command and format. Text and JSON results are held against the screens of
 * the interactive program, which runSession drives with the same job as keystrokes. Other tests
 * compare the tool with itself: a sweep row with the single-job table, a budget length with the
 * loss at that length. Exact figures are pinned for a few cables, so a change in rounding or in
 * the catalogue shows here.
 */
#include "cli/commands.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/version.h"
#include "cli/command_table.h"
#include "testing/golden_session.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

std::string trimmedRow(const Screen& screen, int row) {
  // Screen rows are padded with blanks. For a row of blanks only, find_last_not_of gives npos, and
  // adding 1 wraps it to 0, so the whole row is erased.
  std::string text = screen.row(row);
  return text.erase(text.find_last_not_of(' ') + 1);
}

// The results screen of the interactive program for the same job.
std::unique_ptr<GoldenSession> interactive(const std::string& keys) {
  // The return in front is common to all jobs, so callers give only the job's own keys: 2 for
  // insertion loss or 3 for attenuation, then the values asked for.
  return runSession("<ret> " + keys);
}

TEST(QuillonsText, TypicalRequestShowsTheRowsOfTheResultsScreen) {
  const Outcome run =
      quillons({"insertion-loss", "--frequency", "2400", "--length", "50", "--connectors", "N,N"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> text = lines(run.out);
  // Two lines stand before the table, and screen rows 7 to 23 give 17 more, which makes 19.
  ASSERT_EQ(text.size(), 19u);
  EXPECT_EQ(text[0], "Insertion loss at 2400 MHz, 50 Ft, connector #1 TYPE N, connector #2 TYPE N");
  auto screen = interactive("2 2400<ret> 1 1 50<ret>");
  for (int row = 7; row <= 23; ++row) {
    // Screen row 7 is text[2] and row 23 is text[18], hence the shift by 5.
    std::string line = text[static_cast<std::size_t>(row - 5)];
    // Trailing blanks are cut on both sides, so only the visible part of a row has to agree.
    EXPECT_EQ(line.erase(line.find_last_not_of(' ') + 1), trimmedRow(screen->screen, row))
        << "row " << row;
  }
}

TEST(QuillonsText, AttenuationShowsBothPagesTogether) {
  const Outcome run = quillons({"attenuation", "--frequency", "6000", "--length", "100"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> text = lines(run.out);
  auto first = interactive("3 6000<ret> 100<ret>");
  // The key h turns to the second page of the same job. A separate session keeps the first page
  // unchanged for the comparison.
  auto second = interactive("3 6000<ret> 100<ret> h");
  std::vector<std::string> expected;
  // The expected text is 19 rows of the first page, an empty line and 11 rows of the second, 31 in
  // all. With the two lines above the table, the tool prints 33.
  for (int row = 5; row <= 23; ++row) expected.push_back(trimmedRow(first->screen, row));
  expected.push_back("");
  for (int row = 8; row <= 18; ++row) expected.push_back(trimmedRow(second->screen, row));
  ASSERT_EQ(text.size(), expected.size() + 2);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Skips the two lines that the tool puts above the screen's rows.
    std::string line = text[i + 2];
    EXPECT_EQ(line.erase(line.find_last_not_of(' ') + 1), expected[i]) << i;
  }
}

TEST(QuillonsCsv, OneLinePerCableWithItsStatus) {
  const Outcome run = quillons({"insertion-loss", "--frequency", "2400", "--length", "50",
                                "--connectors", "SMA,SMA", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> csv = lines(run.out);
  // One header and the 13 cables that an insertion loss table covers.
  ASSERT_EQ(csv.size(), 14u);
  EXPECT_EQ(csv[0],
            "frequencyMhz,length,lengthUnit,cable,name,status,unavailable,attenuationPer100,"
            "totalAttenuation,insertionLoss,efficiency,reflectiveLoss,connectorLoss,vswr1,vswr2");
  // The total is 9.64 dB per 100 ft over 50 ft, which is 4.82. The printed parts 4.82, 0.04 and
  // 0.08 add up to 4.94, yet the insertion loss is 4.93: it is not a sum of the rounded parts.
  EXPECT_EQ(csv[1], "2400,50,ft,1,SQ10P-50,ok,,9.64,4.82,4.93,32.14,0.04,0.08,1.2,1.2");
  // Both refused connectors share one field, separated by a blank, so the number of columns stays
  // the same. The eight measures after it are left empty, not zero.
  EXPECT_EQ(csv[2], "2400,50,ft,2,SQ15P-50,connector-not-available,1 2,,,,,,,,");
  EXPECT_EQ(csv[13], "2400,50,ft,13,RA45P-50,frequency-too-high,,,,,,,,,");
  EXPECT_NE(run.out.find("\r\n"), std::string::npos);  // RFC 4180 line ends

  const Outcome power = quillons({"attenuation", "--frequency", "1000", "--length", "100",
                                  "--power", "100W", "--format", "csv"});
  // Without connectors, the columns for them are gone, and --power adds the two output power
  // columns at the end.
  EXPECT_EQ(lines(power.out)[0],
            "frequencyMhz,length,lengthUnit,cable,name,status,attenuationPer100,totalAttenuation,"
            "efficiency,powerOutWatts,powerOutDbm");
  // 100 W is 50 dBm. A loss of 6.00 dB leaves 44.00 dBm, or 25.1189 W, which agrees with the
  // efficiency of 25.12 %.
  EXPECT_EQ(lines(power.out)[1], "1000,100,ft,1,SQ10-50,ok,6.00,6.00,25.12,25.1189,44.00");
}

// Reads a screen row's name and numbers, to compare with the JSON.
struct ScreenRow {
  std::string name;
  std::vector<double> values;
  std::string message;
};

// Takes the first word as the cable's name, then sorts the rest: what reads as a number goes to
// values, and other words are joined by blanks into the message.
ScreenRow readRow(const std::string& row) {
  std::istringstream in(row);
  ScreenRow read;
  in >> read.name;
  for (std::string word; in >> word;) {
    // std::stod throws on a word that doesn't begin as a number, and that is how the words of
    // "FREQUENCY TOO HIGH" or the "#1" of a connector message are told apart.
    try {
      read.values.push_back(std::stod(word));
    } catch (const std::exception&) {
      read.message += (read.message.empty() ? "" : " ") + word;
    }
  }
  return read;
}

// Compares a run of cables with consecutive screen rows from firstRow on. The JSON rows hold every
// cable from 1, so cable n is at index n - 1 whichever page is shown.
void expectJsonMatchesScreen(const nlohmann::json& rows, const Screen& screen, int firstRow,
                             int firstCable, int lastCable, bool insertionLoss) {
  int row = firstRow;
  for (int cable = firstCable; cable <= lastCable; ++cable, ++row) {
    // With cable 17 on row 8, cable 21 is on row 12 and cable 22 on row 14. The step applies once
    // and shifts all rows after it.
    if (cable == 22) ++row;  // the empty row before the 75-ohm cables
    const nlohmann::json& entry = rows.at(static_cast<std::size_t>(cable - 1));
    const ScreenRow shown = readRow(trimmedRow(screen, row));
    EXPECT_EQ(entry.at("cable"), cable);
    EXPECT_EQ(entry.at("name"), shown.name) << cable;
    if (entry.at("status") == "ok") {
      // The values are put in the screen's column order, with the insertion loss between the total
      // and the efficiency. Exact comparison works because both sides are read from the same
      // printed decimals.
      std::vector<double> values = {entry.at("attenuationPer100"), entry.at("totalAttenuation")};
      if (insertionLoss) values.push_back(entry.at("insertionLoss"));
      values.push_back(entry.at("efficiency"));
      EXPECT_EQ(values, shown.values) << cable;
    } else if (entry.at("status") == "frequency-too-high") {
      EXPECT_EQ(shown.message, "FREQUENCY TOO HIGH") << cable;
      EXPECT_FALSE(entry.contains("efficiency"));
    } else {
      // Only the start is checked, because the connector number that follows depends on the job.
      EXPECT_TRUE(shown.message.starts_with("CONNECTOR #")) << cable;
    }
  }
}

TEST(QuillonsJson, TheShapeOfTheTypicalRequest) {
  const Outcome run = quillons({"insertion-loss", "--frequency", "2400", "--length", "50",
                                "--connectors", "1,1", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json.at("mode"), "insertion-loss");
  // The frequency keeps the text as typed beside its value in MHz, so a reader can see what was
  // asked for.
  EXPECT_EQ(json.at("frequency"),
            nlohmann::json::parse(R"({"typed": "2400", "unit": "MHz", "mhz": 2400})"));
  EXPECT_EQ(json.at("length"), nlohmann::json::parse(R"({"value": 50, "unit": "ft"})"));
  EXPECT_EQ(json.at("connectors"), nlohmann::json::parse(R"(["TYPE N", "TYPE N"])"));
  EXPECT_EQ(json.at("lengthClass"), 4);
  // The row is compared as a whole object, so an additional key fails too: a row that is ok has no
  // "unavailable".
  EXPECT_EQ(json.at("rows").at(0),
            nlohmann::json::parse(R"({"cable": 1, "name": "SQ10P-50", "status": "ok",
      "attenuationPer100": 9.64, "totalAttenuation": 4.82, "insertionLoss": 4.92, "efficiency": 32.21,
      "reflectiveLoss": 0.02, "connectorLoss": 0.08, "vswr": [1.15, 1.15]})"));
  // A cable that can't be used at this frequency has no measures at all, where the CSV row has
  // empty fields.
  EXPECT_EQ(json.at("rows").at(12),
            nlohmann::json::parse(
                R"({"cable": 13, "name": "RA45P-50", "status": "frequency-too-high"})"));
  EXPECT_NE(run.out.find("\"efficiency\": 32.21"), std::string::npos);  // two decimals, as shown
}

TEST(QuillonsJson, RowsEqualTheInteractiveProgramsRows) {
  // The same job twice: as the tool's arguments and as the keys typed into the interactive
  // program.
  struct Job {
    std::vector<std::string> arguments;
    std::string keys;
    bool insertionLoss;
  };
  // The jobs mix units and ways to name a connector. "1,TNC" is typed as 1 3 on the screen, and
  // "UHF,7/16" as 7 6, so the order of the two ends matters.
  const Job jobs[] = {
      {{"insertion-loss", "--frequency", "2400", "--length", "50", "--connectors", "N,N"},
       "2 2400<ret> 1 1 50<ret>",
       true},
      {{"insertion-loss", "--frequency", "2.4GHz", "--length", "4.5m", "--connectors", "1,TNC"},
       "2 2.4G 1 3 4.5M",
       true},
      {{"insertion-loss", "--frequency", "450", "--length", "10", "--connectors", "UHF,7/16"},
       "2 450<ret> 7 6 10<ret>",
       true},
      {{"attenuation", "--frequency", "6000", "--length", "100"}, "3 6000<ret> 100<ret>", false},
      {{"attenuation", "--frequency", "12.5G", "--length", "30m"}, "3 12.5G 30m", false},
  };
  for (const Job& job : jobs) {
    std::vector<std::string> arguments = job.arguments;
    arguments.insert(arguments.end(), {"--format", "json"});
    const Outcome run = quillons(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    auto screen = interactive(job.keys);
    if (job.insertionLoss) {
      // The insertion loss screen holds all of its 13 cables on one page, starting at row 10.
      expectJsonMatchesScreen(json.at("rows"), screen->screen, 10, 1, 13, true);
    } else {
      expectJsonMatchesScreen(json.at("rows"), screen->screen, 8, 1, 16, false);
      // Attenuation shows cables 1 to 16 on its first page and 17 to 25 on the second, both from
      // row 8. The temporary session lives until the call ends, so the reference to its screen
      // stays valid inside.
      expectJsonMatchesScreen(json.at("rows"), interactive(job.keys + " h")->screen, 8, 17, 25,
                              false);
    }
  }
}

TEST(QuillonsJson, PowerAndUnavailableConnectors) {
  const Outcome run = quillons({"insertion-loss", "--frequency", "2400", "--length", "50",
                                "--connectors", "SMA,SMA", "--power", "50dBm", "--format", "json"});
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // JSON lists the refused connectors as an array of numbers, where CSV writes "1 2" in one field.
  EXPECT_EQ(json.at("rows").at(1), nlohmann::json::parse(R"({"cable": 2, "name": "SQ15P-50",
      "status": "connector-not-available", "unavailable": [1, 2]})"));
  // 50 dBm less the insertion loss of 4.93 dB is 45.07 dBm. As 50 dBm is 100 W, the output in
  // watts equals the efficiency of 32.14 %.
  EXPECT_DOUBLE_EQ(json.at("rows").at(0).at("powerOutDbm"), 45.07);
  EXPECT_NEAR(json.at("rows").at(0).at("powerOutWatts"), 32.14, 0.01);
  // An attenuation job has no connectors, and its JSON leaves the key out instead of giving an
  // empty list.
  EXPECT_FALSE(
      nlohmann::json::parse(
          quillons({"attenuation", "--frequency", "100", "--length", "9", "--format", "json"}).out)
          .contains("connectors"));
}

TEST(QuillonsRefusals, OneLineOnStderrNothingOnStdoutStatus2) {
  struct Refusal {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Each message is only the part that has to appear, so the wording around it may change. The
  // sweep to 600 MHz with UHF has points at 100, 350 and 600: the last one exceeds the connector's
  // 475 MHz, and the whole sweep is refused.
  const Refusal refusals[] = {
      {{"attenuation", "--frequency", "25000", "--length", "50"},
       "SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz"},
      {{"attenuation", "--frequency", "0.49", "--length", "50"},
       "SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz"},
      {{"insertion-loss", "--frequency", "500", "--length", "50", "--connectors", "UHF,N"},
       "SELECTED FREQUENCY TOO HIGH FOR UHF: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 MHz"},
      {{"insertion-loss", "--frequency", "15G", "--length", "50", "--connectors", "N,TNC"},
       "SELECTED FREQUENCY TOO HIGH FOR TNC: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 12000 MHz"},
      {{"attenuation", "--frequency", "100", "--length", "0"}, "CABLE LENGTH MUST BE ABOVE 0"},
      {{"attenuation", "--frequency", "abc", "--length", "5"}, "unreadable frequency"},
      {{"attenuation", "--frequency", "100", "--length", "5 furlongs"}, "unreadable length"},
      {{"insertion-loss", "--frequency", "100", "--length", "5", "--connectors", "BNC,N"},
       "unknown connector"},
      {{"attenuation", "--frequency", "100", "--length", "5", "--power", "lots"},
       "unreadable power"},
      {{"attenuation", "--frequency", "100", "--length", "5", "--format", "xml"}, "--format"},
      {{"attenuation", "--length", "5"}, "attenuation needs --frequency"},
      {{"sweep", "--from", "1", "--to", "10", "--length", "5"}, "sweep needs --step or --points"},
      {{"sweep", "--from", "1", "--to", "10", "--points", "3", "--length", "5", "--connectors",
        "N,N", "--cables", "20"},
       "cable 20 has no VSWR data"},
      {{"sweep", "--from", "100", "--to", "600", "--points", "3", "--length", "5", "--connectors",
        "N,UHF"},
       "SELECTED FREQUENCY TOO HIGH FOR UHF"},
      {{"sweep", "--from", "10", "--to", "1", "--points", "3", "--length", "5"},
       "--to must not be below --from"},
      {{"budget", "--frequency", "100"}, "budget needs --max-loss or --min-efficiency"},
      {{"plot", "--from", "1", "--to", "10", "--length", "5", "--output", "plot.gif"},
       "--output must end in"},
      {{}, "give a command: " + commandNamesText()},
      {{"frobnicate"}, "unknown command \"frobnicate\" (" + commandNamesText() + ")"},
  };
  for (const Refusal& refusal : refusals) {
    const Outcome run = quillons(refusal.arguments);
    EXPECT_EQ(run.status, 2) << refusal.message;
    EXPECT_EQ(run.out, "") << refusal.message;
    EXPECT_TRUE(run.err.starts_with("quillons: ")) << run.err;
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    // Exactly one line end means one line of refusal, without a usage text or a second message
    // after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(QuillonsHelp, HelpAndVersion) {
  const Outcome help = quillons({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const ToolCommand& command : toolCommands())
    EXPECT_NE(help.out.find("  " + std::string(command.name) + " "), std::string::npos)
        << command.name;
  const Outcome sweepHelp = quillons({"sweep", "--help"});
  EXPECT_EQ(sweepHelp.status, 0);
  EXPECT_NE(sweepHelp.out.find("--points"), std::string::npos);
  EXPECT_EQ(quillons({"--version"}).out, "quillons " + std::string(programVersion) + "\n");
}

TEST(QuillonsSweep, OneRowForEachFrequencyAndCable) {
  // Both ends are included, so the step gives 1000, 2000 and 3000 MHz. A cable may be chosen by
  // number or by name, and the two ways can be mixed in one list.
  const Outcome run = quillons({"sweep", "--from", "1000", "--to", "3000", "--step", "1000",
                                "--length", "50", "--connectors", "N,N", "--cables", "1,RA45P-50"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The frequency is the outer order and the cable the inner one. At 3000 MHz cable 13 is beyond
  // its limit: it keeps its row with empty measures, and the sweep goes on.
  EXPECT_EQ(
      lines(run.out),
      (std::vector<std::string>{
          "frequencyMhz,length,lengthUnit,cable,name,status,attenuationPer100,totalAttenuation,"
          "insertionLoss,efficiency",
          "1000,50,ft,1,SQ10P-50,ok,6.00,3.00,3.07,49.32",
          "1000,50,ft,13,RA45P-50,ok,0.59,0.29,0.38,91.62",
          "2000,50,ft,1,SQ10P-50,ok,8.73,4.36,4.45,35.89",
          "2000,50,ft,13,RA45P-50,ok,0.88,0.44,0.55,88.10",
          "3000,50,ft,1,SQ10P-50,ok,10.90,5.45,5.56,27.80",
          "3000,50,ft,13,RA45P-50,frequency-too-high,,,,"}));
  // Each row equals the single-job table at its frequency.
  const nlohmann::json table =
      nlohmann::json::parse(quillons({"insertion-loss", "--frequency", "2000", "--length", "50",
                                      "--connectors", "N,N", "--format", "json"})
                                .out);
  // Indexes 0 and 12 are cables 1 and 13, and the values are those of the 2000 MHz rows above.
  EXPECT_EQ(table.at("rows").at(0).at("insertionLoss"), 4.45);
  EXPECT_EQ(table.at("rows").at(12).at("insertionLoss"), 0.55);

  // Five logarithmic points from 1 to 10000 lie a factor of 10 apart, so each one is a round
  // number that can be compared exactly.
  const Outcome logarithmic =
      quillons({"sweep", "--from", "1", "--to", "10000", "--points", "5", "--log", "--length", "10",
                "--cables", "1", "--format", "json"});
  const nlohmann::json json = nlohmann::json::parse(logarithmic.out);
  std::vector<double> frequencies;
  for (const auto& row : json.at("rows")) frequencies.push_back(row.at("frequencyMhz"));
  EXPECT_EQ(frequencies, (std::vector<double>{1, 10, 100, 1000, 10000}));
  // Without --connectors a sweep computes the attenuation alone, and its mode says so.
  EXPECT_EQ(json.at("mode"), "attenuation");
  const Outcome all =
      quillons({"sweep", "--from", "100", "--to", "200", "--points", "11", "--length", "10"});
  // A header and 11 frequencies for each of the 25 cables make 276 lines.
  EXPECT_EQ(lines(all.out).size(), 1u + 11 * 25);
}

// Returns at most the given number of bytes. A file that is shorter or can't be opened gives a
// shorter or empty string, so the caller's comparison fails without an exception.
std::string fileStart(const std::string& path, std::size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string start(bytes, '\0');
  in.read(start.data(), static_cast<std::streamsize>(bytes));
  return start.substr(0, static_cast<std::size_t>(in.gcount()));
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after each match, so overlapping matches would count as well.
  // The tags counted here can't overlap.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(QuillonsPlot, WritesSvgPngAndPdfWithALinePerCable) {
  // The process number in the name keeps test processes that run at the same time out of each
  // other's files.
  const fs::path folder =
      fs::temp_directory_path() / ("quillons-plot-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string svg = (folder / "loss.svg").string();
  const Outcome run = quillons({"plot", "--from", "100", "--to", "20000", "--length", "50",
                                "--connectors", "N,N", "--output", svg});
  ASSERT_EQ(run.status, 0) << run.err;
  // With connectors given, only the 13 cables that have VSWR data can be drawn.
  EXPECT_EQ(run.out, "wrote " + svg + " with 13 lines\n");
  // xmllint has to be installed, since a command that can't be run gives a status other than 0 as
  // well. The quotes keep a path with blanks in one argument.
  EXPECT_EQ(std::system(("xmllint --noout '" + svg + "'").c_str()), 0) << "not well-formed XML";
  std::ostringstream text;
  text << std::ifstream(svg).rdbuf();
  EXPECT_EQ(countOf(text.str(), "<path class=\"line\""), 13u);    // each line
  EXPECT_EQ(countOf(text.str(), "<line class=\"sample\""), 13u);  // and its legend sample

  const std::string png = (folder / "loss.png").string();
  EXPECT_EQ(quillons({"plot", "--from", "1000", "--to", "20000", "--length", "50", "--cables",
                      "1,16,17", "--output", png})
                .out,
            "wrote " + png + " with 2 lines\n");  // cable 16 is rated only to 960 MHz
  // These eight bytes open every PNG file. None of them is zero, so comparing with a plain string
  // literal covers all eight.
  EXPECT_EQ(fileStart(png, 8), "\x89PNG\r\n\x1a\n");
  // The signature alone would also match a file cut off after its start, so the size has to
  // suggest a drawn picture.
  EXPECT_GT(fs::file_size(png), 10000u);

  const std::string pdf = (folder / "loss.pdf").string();
  // Without connectors all 25 cables are drawn, and one that is rated for only part of the range
  // still gets its line.
  EXPECT_EQ(quillons({"plot", "--from", "1", "--to", "20000", "--length", "100", "--linear",
                      "--output", pdf})
                .out,
            "wrote " + pdf + " with 25 lines\n");
  EXPECT_EQ(fileStart(pdf, 5), "%PDF-");
  EXPECT_GT(fs::file_size(pdf), 5000u);
  fs::remove_all(folder);
}

TEST(QuillonsBudget, TheLengthFoundKeepsTheBudgetAndATenthMoreDoesNot) {
  const Outcome run = quillons({"budget", "--frequency", "2400", "--max-loss", "3", "--connectors",
                                "N,N", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // Asks the insertion loss command for the loss at a length, so the budget is checked through a
  // separate command and against the two decimals a user would see.
  auto lossAt = [](const std::string& length, int cable) -> double {
    const Outcome table = quillons({"insertion-loss", "--frequency", "2400", "--length", length,
                                    "--connectors", "N,N", "--format", "json"});
    return nlohmann::json::parse(table.out)
        .at("rows")
        .at(static_cast<std::size_t>(cable - 1))
        .at("insertionLoss");
  };
  for (int cable : {1, 7, 12}) {
    const nlohmann::json& row = json.at("rows").at(static_cast<std::size_t>(cable - 1));
    const double feet = row.at("feet");
    // One decimal matches the steps in which the budget gives lengths, and it keeps digits of
    // binary rounding from a sum such as feet + 0.1 out of the argument.
    EXPECT_LE(lossAt(fmt::format("{:.1f}ft", feet), cable), 3) << cable;
    EXPECT_GT(lossAt(fmt::format("{:.1f}ft", feet + 0.1), cable), 3) << cable;
    const double metres = row.at("metres");
    // Metres must be the longest tenth in their own unit too. Converting the rounded feet would
    // not ensure that, as a tenth of a metre is about a third of a foot.
    EXPECT_LE(lossAt(fmt::format("{:.1f}m", metres), cable), 3) << cable;
    EXPECT_GT(lossAt(fmt::format("{:.1f}m", metres + 0.1), cable), 3) << cable;
  }
  EXPECT_EQ(json.at("rows").at(0).at("feet"), 30.1);
  EXPECT_EQ(json.at("rows").at(12).at("status"), "frequency-too-high");

  const Outcome efficiency =
      quillons({"budget", "--frequency", "100", "--min-efficiency", "50", "--format", "csv"});
  // Without connectors the budget covers all 25 cables, and the header makes 26 lines. The least
  // efficiency is the other way to set the limit, in place of --max-loss.
  EXPECT_EQ(lines(efficiency.out).size(), 26u);
  EXPECT_EQ(lines(efficiency.out)[0], "cable,name,status,feet,metres");
}

TEST(QuillonsCatalogue, CablesAndConnectors) {
  const nlohmann::json cables = nlohmann::json::parse(quillons({"cables", "--format", "json"}).out);
  EXPECT_EQ(cables.at("cables").size(), 25u);
  // Index 15 is cable 16, whose limit of 960 MHz also keeps it out of the PNG plot above.
  EXPECT_EQ(cables.at("cables").at(15).at("maxFrequencyMhz"), 960);
  // Cable 14 is the first one without VSWR data, and the missing group is a null, not an absent
  // key.
  EXPECT_TRUE(cables.at("cables").at(13).at("vswrGroup").is_null());
  const nlohmann::json connectors =
      nlohmann::json::parse(quillons({"connectors", "--format", "json"}).out);
  // The rating text is kept as the catalogue gives it, while the limit in force is the number
  // below: 12000, the same as in the refusal for TNC.
  EXPECT_EQ(connectors.at("connectors").at(2).at("catalogueRatingText"), "12,200");
  EXPECT_EQ(connectors.at("connectors").at(2).at("maxFrequencyMhz"), 12000);
  EXPECT_EQ(connectors.at("connectors").at(1).at("offeredOnCables"),
            nlohmann::json::parse("[1, 4]"));
  EXPECT_EQ(connectors.at("connectors").at(0).at("offeredOnCables").size(), 13u);
  EXPECT_EQ(lines(quillons({"connectors", "--format", "csv"}).out)[7].substr(0, 22),
            "7,UHF,475,475,yes,no,y");
}

}  // namespace
}  // namespace quillons
