// The user's own cables (--catalogue) in every command that lists or computes cables.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/cable_set.h"
#include "calc/job.h"
#include "catalogue/load_catalogue.h"
#include "requests/inputs.h"
#include "testing/test_folder.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

using namespace testing_cli;
using Json = nlohmann::json;

// The built-in catalogue as `cables --format json` writes it, each cable renamed and marked as the
// user's so that it can be read back as a cable of the user's.
std::string renamedBuiltInCatalogue() {
  // Returns the JSON text that the tests write to a file and pass as --catalogue. The points,
  // frequency limits and VSWR groups stay as the tool wrote them, so a copy can differ from its
  // original only if writing or reading loses something.
  const Outcome cables = quillons({"cables", "--format", "json"});
  // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns void.
  EXPECT_EQ(cables.status, 0) << cables.err;
  Json document = Json::parse(cables.out);
  for (Json& entry : document.at("cables")) {
    // Cable 7 becomes COPY-7. A new name is required, since a user cable with the name of a
    // built-in one is refused, and the number in it lets the comparisons pair each copy with its
    // original.
    entry["name"] = "COPY-" + std::to_string(entry.at("cable").get<int>());
    // Entries still marked built-in are left out when a whole list is loaded, so without this line
    // the file would add no cables.
    entry["source"] = "user";
  }
  return document.dump(1);
}

// Pins the field names, the units and a few values of the JSON that the round-trip tests depend
// on.
TEST(UserCables, TheBuiltInCataloguesJsonIsACatalogueFile) {
  const Json document = Json::parse(quillons({"cables", "--format", "json"}).out);
  ASSERT_EQ(document.at("cables").size(), 25u);
  // Array indexes start at 0 and cable numbers at 1, so index 1 is cable 2.
  const Json& two = document.at("cables").at(1);
  EXPECT_EQ(two.at("name"), "SQ15P-50");
  EXPECT_EQ(two.at("standardName"), "SQ15-50");
  EXPECT_EQ(two.at("source"), "built-in");
  EXPECT_EQ(two.at("maxFrequencyMhz"), 13400);
  EXPECT_EQ(two.at("vswrGroup"), 2);
  // 31 values, then 3 columns without one: the points stop at the last value.
  ASSERT_EQ(two.at("attenuation").size(), 31u);
  // The whole object is compared, so an extra or renamed key in a point fails here as well as a
  // wrong number.
  EXPECT_EQ(two.at("attenuation").at(0), Json::parse(R"({"mhz": 0.5, "dbPer100ft": 0.083})"));
  EXPECT_EQ(two.at("attenuation").at(30), Json::parse(R"({"mhz": 14000, "dbPer100ft": 19.22})"));
  // Cable 14 is in no VSWR group. The key is still written, with null, which a catalogue file may
  // also contain.
  EXPECT_TRUE(document.at("cables").at(13).at("vswrGroup").is_null());
  // Cable 1 has a value in every column, 31 + 3 = 34 points, which is why another test takes its
  // list of frequencies from this cable.
  EXPECT_EQ(document.at("cables").at(0).at("attenuation").size(), 34u);
}

// Every line of a sweep of the copies, cable 25 + n, must say what the line of cable n says.
void expectCopiesAgree(const std::vector<std::string>& arguments, bool insertionLoss) {
  // Runs one sweep with the copies loaded and compares it block by block, a block being the rows
  // of one frequency. A failed ASSERT leaves only this function, so a calling loop still goes on
  // to its next sweep.
  const TestFolder folder("quillons-copies");
  const std::string file = folder.write("copies.json", renamedBuiltInCatalogue());
  std::vector<std::string> sweep = arguments;
  sweep.insert(sweep.end(), {"--catalogue", file});
  const Outcome run = quillons(sweep);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> csv = lines(run.out);
  // With connectors only built-in cables 1-13 are listed but user cables always are, which makes
  // 13 + 25 = 38 rows. Without connectors it is 25 + 25 = 50.
  const std::size_t perFrequency = insertionLoss ? 13 + 25 : 50;
  // The header line is not counted. A remainder would mean that a cable is missing or extra, and
  // the fixed offsets below would then pair the wrong rows.
  ASSERT_EQ((csv.size() - 1) % perFrequency, 0u);
  // A header alone passes the check above, since 0 divides evenly, so this one demands at least
  // one block.
  ASSERT_GT(csv.size(), 1u);
  int compared = 0;
  // Starts at 1 to skip the header.
  for (std::size_t start = 1; start < csv.size(); start += perFrequency) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < perFrequency; ++i) rows.push_back(fields(csv[start + i]));
    const std::size_t copies = insertionLoss ? 13 : 25;  // where the copies begin
    for (std::size_t n = 1; n <= 25; ++n) {
      // Copy n is at offset copies + n - 1: COPY-1 is rows[13] with connectors and rows[25]
      // without.
      const std::vector<std::string>& copy = rows[copies + n - 1];
      // Columns 3 to 6 are cable, name, source and status. The number and name are ASSERTs because
      // comparing values is pointless once the rows are out of step.
      ASSERT_EQ(copy[3], std::to_string(25 + n));
      ASSERT_EQ(copy[4], "COPY-" + std::to_string(n));
      EXPECT_EQ(copy[5], "user");
      if (insertionLoss && n > 13) {
        // No built-in cable after 13 has connector data, so neither has its copy.
        EXPECT_TRUE(copy[6] == "no-connector-data" || copy[6] == "frequency-too-high")
            << csv[start + copies + n - 1];
        // There is no original to compare with: rows[n - 1] would already be a copy's row, for n =
        // 14 that of COPY-1.
        continue;
      }
      // The built-in cables open the block in numerical order, so cable n is at n - 1.
      const std::vector<std::string>& original = rows[n - 1];
      EXPECT_EQ(original[5], "built-in");
      // frequency, length, unit; then status and every value.
      const std::vector<std::string> expected = {original.begin(), original.begin() + 3};
      EXPECT_EQ(std::vector<std::string>(copy.begin(), copy.begin() + 3), expected);
      // Columns 3 to 5 are left out because number, name and source are meant to differ. The rest
      // is compared as text, so a difference in rounding or in an empty field counts too.
      EXPECT_EQ(std::vector<std::string>(copy.begin() + 6, copy.end()),
                std::vector<std::string>(original.begin() + 6, original.end()))
          << csv[start + n - 1] << " | " << csv[start + copies + n - 1];
      ++compared;
    }
  }
  // Fails if every row was skipped, when the comparisons above would have proved nothing.
  EXPECT_GT(compared, 0);
}

// A logarithmic sweep of 250 points mostly falls between the table's frequencies, so this tests
// the interpolation on the points read back. One length is in metres, the others in feet. Each run
// compares 250 blocks of 50 rows.
TEST(UserCables, EveryBuiltInCableReadBackAsAUserCableGivesTheSameAttenuation) {
  for (const char* length : {"37.5", "1", "12.3m", "1000"}) {
    expectCopiesAgree(
        {"sweep", "--from", "0.5", "--to", "20000", "--points", "250", "--log", "--length", length},
        false);
  }
}

// The tables at every reference frequency, where the interpolation meets a point.
TEST(UserCables, AtEveryReferenceFrequencyTheCopiesShowTheTablesRows) {
  const TestFolder folder("quillons-grid");
  const std::string file = folder.write("copies.json", renamedBuiltInCatalogue());
  // Cable 1 has a point at each of the 34 reference frequencies. Cables whose points stop earlier
  // are still compared above their last one, where original and copy must give the same status.
  const Json grid = Json::parse(quillons({"cables", "--format", "json"}).out)
                        .at("cables")
                        .at(0)
                        .at("attenuation");
  ASSERT_EQ(grid.size(), 34u);
  for (const Json& point : grid) {
    // Written as JSON text, such as 0.5 or 14000, the frequency reaches the command line without
    // being rounded by a formatting step.
    const std::string mhz = point.at("mhz").dump();
    for (const bool insertionLoss : {false, true}) {
      std::vector<std::string> arguments = {insertionLoss ? "insertion-loss" : "attenuation",
                                            "--frequency",
                                            mhz,
                                            "--length",
                                            "75",
                                            "--format",
                                            "json",
                                            "--catalogue",
                                            file};
      // Only insertion-loss gets connectors. TYPE N is used at both ends.
      if (insertionLoss) arguments.insert(arguments.end(), {"--connectors", "N,N"});
      const Outcome run = quillons(arguments);
      ASSERT_EQ(run.status, 0) << run.err;
      const Json rows = Json::parse(run.out).at("rows");
      // The number of built-in rows, and so also the index of the first copy.
      const std::size_t builtIn = insertionLoss ? 13 : 25;
      for (std::size_t n = 1; n <= builtIn; ++n) {
        // Taken as copies of the JSON values because keys are erased from both below.
        Json original = rows.at(n - 1), copy = rows.at(builtIn + n - 1);
        EXPECT_EQ(copy.at("name"), "COPY-" + std::to_string(n));
        // Once the three identifying keys are gone, comparing the whole objects covers the status,
        // every number and which keys are present.
        for (Json* row : {&original, &copy}) {
          for (const char* key : {"cable", "name", "source"}) row->erase(key);
        }
        EXPECT_EQ(copy, original) << mhz << " MHz, cable " << n;
      }
    }
  }
}

// The same round trip with connectors, where the copy's VSWR group must lead to the same connector
// losses as the original's. Every sweep has 300 frequencies of 38 rows, and the last gives its
// length in metres.
TEST(UserCables, EveryBuiltInCableReadBackAsAUserCableGivesTheSameInsertionLoss) {
  struct Sweep {
    const char* to;
    const char* connectors;
    const char* length;
  };
  // Each length class at least once, each connector on the cables that offer it.
  const Sweep sweeps[] = {
      {"20000", "N,N", "5"},     {"20000", "N,SMA", "15"},    {"12000", "TNC,N", "30"},
      {"3000", "F,F", "60"},     {"5000", "7/8,DIN", "85"},   {"7500", "DIN,N", "150"},
      {"475", "UHF,UHF", "300"}, {"20000", "SMA,SMA", "600"}, {"20000", "N,N", "12.2m"}};
  for (const Sweep& s : sweeps) {
    expectCopiesAgree({"sweep", "--from", "0.5", "--to", s.to, "--points", "300", "--log",
                       "--length", s.length, "--connectors", s.connectors},
                      true);
  }
}

// Checks interpolation against values worked out by hand, between two points and below the first
// one.
TEST(UserCables, AUserCableIsInterpolatedOnItsOwnPoints) {
  const TestFolder folder("quillons-shelf");
  const std::string file = folder.write("shelf.json", shelf);
  const Outcome run = quillons({"attenuation", "--frequency", "550", "--length", "50",
                                "--catalogue", file, "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json rows = Json::parse(run.out).at("rows");
  // The 25 built-in cables come first and the two of the shelf file follow as 26 and 27, so index
  // 26 is cable 27.
  ASSERT_EQ(rows.size(), 27u);
  // Half way from 4.9 dB at 100 MHz to 17.5 dB at 1000 MHz: 11.2 dB per 100 ft.
  EXPECT_EQ(rows.at(26), Json::parse(R"({"cable": 27, "name": "Shelf-QX58", "source": "user",
      "status": "ok", "attenuationPer100": 11.2, "totalAttenuation": 5.6, "efficiency": 27.54})"));
  // Below the first point the line runs from the origin: 0.7 dB at 30 MHz gives 0.35 at 15.
  const Json low = Json::parse(quillons({"attenuation", "--frequency", "15", "--length", "100",
                                         "--catalogue", file, "--format", "json"})
                                   .out);
  // Index 25 is cable 26, the first of the user's. At 100 ft the loss per 100 ft is also the
  // total.
  EXPECT_EQ(low.at("rows").at(25).at("attenuationPer100"), 0.35);
  EXPECT_EQ(low.at("rows").at(0).at("source"), "built-in");
  // The JSON output names the catalogue by the path given on the command line.
  EXPECT_EQ(low.at("userCatalogue"), file);
}

// A user cable without a VSWR group has no connector table, so its insertion loss cannot be
// computed. It must still be listed with that reason, while the user cable that has a group gets
// full values.
TEST(UserCables, WithoutAGroupThereIsAttenuationButNoInsertionLoss) {
  const TestFolder folder("quillons-shelf");
  const std::string file = folder.write("shelf.json", shelf);
  const Outcome csv = quillons({"insertion-loss", "--frequency", "900", "--length", "50",
                                "--connectors", "N,N", "--catalogue", file, "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> table = lines(csv.out);
  // The header, 13 built-in cables and 2 user cables make 16 lines, so cable 26 is at index 14 and
  // cable 27 at 15.
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(table[0],
            "frequencyMhz,length,lengthUnit,cable,name,source,status,unavailable,"
            "attenuationPer100,totalAttenuation,insertionLoss,efficiency,reflectiveLoss,"
            "connectorLoss,vswr1,vswr2");
  // The insertion loss is 2.83 + 0.02 + 0.05 = 2.90 dB. Efficiency follows from that and not from
  // the attenuation alone: 100 x 10^(-2.90/10) = 51.29, where 2.83 dB would give 52.12.
  EXPECT_EQ(table[1], "900,50,ft,1,SQ10P-50,built-in,ok,,5.66,2.83,2.90,51.29,0.02,0.05,1.15,1.15");
  // The row keeps all its columns: the nine fields after the status are empty, so a reader of the
  // CSV still finds each value in its place.
  EXPECT_EQ(table[15], "900,50,ft,27,Shelf-QX58,user,no-connector-data,,,,,,,,,");
  // WRN-400 shares cable 4's table: TYPE N at 50 ft, class 4, band 1, VSWR 1.2 at each end, so
  // 1.95 dB + 0.0360 dB reflective + 0.0474 dB connector loss.
  EXPECT_EQ(table[14], "900,50,ft,26,WRN-400,user,ok,,3.90,1.95,2.03,62.66,0.04,0.05,1.2,1.2");

  // Without --format the same job is written as text, where an asterisk and a closing note mark
  // the user's cables in place of a source column.
  const Outcome text = quillons({"insertion-loss", "--frequency", "900", "--length", "50",
                                 "--connectors", "N,N", "--catalogue", file});
  const std::vector<std::string> shown = lines(text.out);
  EXPECT_EQ(shown[18], "");  // the user's cables stand apart
  EXPECT_EQ(shown[19], "   WRN-400*          3.90              1.95           2.03          62.66");
  // The first 56 characters hold the name and the whole message, so whatever follows on the line
  // does not matter.
  EXPECT_EQ(shown[20].substr(0, 56), "   Shelf-QX58*          NO CONNECTOR DATA FOR THIS CABLE");
  EXPECT_EQ(shown.back(), "* your own cable, from " + file + ": not TAVRIN catalogue data");
}

// Follows the user's cables through each command and format, since every one of them has to tell
// these cables from the built-in ones.
TEST(UserCables, EveryOutputMarksTheUsersCables) {
  const TestFolder folder("quillons-marks");
  const std::string file = folder.write("shelf.json", shelf);
  // Names its cables by number and by name, in small letters for one. Each frequency gives three
  // rows in the order listed: 1, 26, 27.
  const std::vector<std::string> sweep = {
      "sweep",    "--from", "100",      "--to",         "200",         "--points", "2",
      "--length", "10",     "--cables", "1,wrn-400,27", "--catalogue", file};
  // Takes the arguments by value, so the shared sweep stays as it is for the next format.
  auto with = [](std::vector<std::string> arguments, std::vector<std::string> more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const std::vector<std::string> csv = lines(quillons(sweep).out);
  EXPECT_EQ(csv[0],
            "frequencyMhz,length,lengthUnit,cable,name,source,status,attenuationPer100,"
            "totalAttenuation,efficiency");
  // 1.81 dB per 100 ft over 10 ft is shown as 0.18 dB. The efficiency agrees with that rounded
  // loss: 100 x 10^(-0.18/10) = 95.94.
  EXPECT_EQ(csv[1], "100,10,ft,1,SQ10-50,built-in,ok,1.81,0.18,95.94");
  EXPECT_EQ(csv[3], "100,10,ft,27,Shelf-QX58,user,ok,4.90,0.49,89.33");
  const Json json = Json::parse(quillons(with(sweep, {"--format", "json"})).out);
  EXPECT_EQ(json.at("rows").at(1).at("source"), "user");
  EXPECT_EQ(json.at("rows").at(1).at("name"), "WRN-400");
  EXPECT_EQ(json.at("userCatalogue"), file);
  const std::vector<std::string> ndjson = lines(quillons(with(sweep, {"--format", "ndjson"})).out);
  // NDJSON has no header, so index 0 is already cable 1 and index 2 is cable 27.
  EXPECT_EQ(Json::parse(ndjson.at(2)).at("source"), "user");
  EXPECT_EQ(Json::parse(ndjson.at(0)).at("source"), "built-in");

  const std::string svg = folder.path("loss.svg");
  const Outcome plot = quillons({"plot", "--from", "100", "--to", "1000", "--length", "10",
                                 "--cables", "1,26,27", "--catalogue", file, "--output", svg});
  ASSERT_EQ(plot.status, 0) << plot.err;
  // One line is drawn per cable, the two user cables included.
  EXPECT_EQ(plot.out, "wrote " + svg + " with 3 lines\n");

  // No connectors are given here, so all 25 built-in cables are listed along with the user's two.
  const Json budget = Json::parse(quillons({"budget", "--frequency", "900", "--max-loss", "3",
                                            "--catalogue", file, "--format", "json"})
                                      .out);
  EXPECT_EQ(budget.at("rows").size(), 27u);
  EXPECT_EQ(budget.at("rows").at(26).at("source"), "user");
  EXPECT_EQ(budget.at("rows").at(0).at("source"), "built-in");
  const std::vector<std::string> budgetText =
      lines(quillons({"budget", "--frequency", "900", "--max-loss", "3", "--connectors", "N,N",
                      "--catalogue", file})
                .out);
  EXPECT_EQ(budgetText.back(), "* your own cable, from " + file + ": not TAVRIN catalogue data");
  // Searched for anywhere in the output, so the test does not depend on where the row stands.
  EXPECT_NE(std::find(budgetText.begin(), budgetText.end(), "   Shelf-QX58*  NO CONNECTOR DATA"),
            budgetText.end());

  const std::vector<std::string> cables =
      lines(quillons({"cables", "--catalogue", file, "--format", "csv"}).out);
  EXPECT_EQ(cables[0],
            "cable,premiumName,standardName,maxFrequencyMhz,vswrGroup,source,velocityFactor,"
            "powerRating");
  // A built-in cable can have two names. A user cable has one, which fills both name columns
  // below, and a missing VSWR group leaves its field empty.
  EXPECT_EQ(cables[1], "1,SQ10P-50,SQ10-50,20000,1,built-in,,");
  EXPECT_EQ(cables[26], "26,WRN-400,WRN-400,6000,4,user,,");
  EXPECT_EQ(cables[27], "27,Shelf-QX58,Shelf-QX58,1000,,user,,");
  const Json connectors =
      Json::parse(quillons({"connectors", "--catalogue", file, "--format", "json"}).out);
  // WRN-400 is offered with what cable 4 is offered with: TYPE N, SMA, TNC and UHF.
  EXPECT_EQ(connectors.at("connectors").at(1).at("offeredOnCables"), Json::parse("[1, 4, 26]"));
  // The list ends at built-in cable 13, so neither user cable was added: 26 or 27 would come after
  // it.
  EXPECT_EQ(connectors.at("connectors").at(4).at("offeredOnCables").back(), 13);
}

// What the cables command writes for a user cable must be enough to load that cable again with
// unchanged results.
TEST(UserCables, TheUsersCablesReadBackFromTheCablesJson) {
  const TestFolder folder("quillons-again");
  const std::string file = folder.write("shelf.json", shelf);
  Json written = Json::parse(quillons({"cables", "--catalogue", file, "--format", "json"}).out);
  ASSERT_EQ(written.at("cables").size(), 27u);
  EXPECT_EQ(written.at("cables").at(25).at("source"), "user");
  // Keeps only the two user cables, indexes 25 and 26, under a bare cables key, so the file needs
  // nothing else from the written document.
  Json own = Json::object({{"cables", Json::array()}});
  for (std::size_t i = 25; i < 27; ++i) own.at("cables").push_back(written.at("cables").at(i));
  const std::string again = folder.write("again.json", own.dump());
  // CSV is used because it does not name the catalogue file, so the two outputs can be compared
  // directly. 777 MHz lies between points of the second cable, which makes the comparison depend
  // on its interpolation.
  const std::vector<std::string> arguments = {"attenuation", "--frequency", "777", "--length",
                                              "33",          "--format",    "csv"};
  auto withCatalogue = [&](const std::string& catalogue) {
    std::vector<std::string> all = arguments;
    all.insert(all.end(), {"--catalogue", catalogue});
    return lines(quillons(all).out);
  };
  EXPECT_EQ(withCatalogue(again), withCatalogue(file));
}

// The whole list the tool writes, built-in cables and all, loads unedited as the user's cables.
TEST(UserCables, TheWholeCablesJsonLoadsBackAsTheUsersCablesAlone) {
  // The written list holds 27 cables. Loading it must add only the two marked as the user's;
  // otherwise the built-in names would be refused or the later cable numbers would shift.
  const TestFolder folder("quillons-whole");
  const std::string mine = folder.write("mine.json", shelf);
  const Outcome written = quillons({"cables", "--format", "json", "--catalogue", mine});
  ASSERT_EQ(written.status, 0) << written.err;
  const std::string all = folder.write("all.json", written.out);
  // The list of jobs is a temporary that the range-for keeps alive until the loop ends, so the
  // reference to each job stays valid.
  for (const std::vector<std::string>& job : std::vector<std::vector<std::string>>{
           {"insertion-loss", "--frequency", "433", "--length", "12", "--connectors", "N,N",
            "--format", "csv"},
           {"attenuation", "--frequency", "777", "--length", "33", "--format", "json"},
           {"cables", "--format", "json"}}) {
    auto withCatalogue = [&](const std::string& catalogue) {
      std::vector<std::string> arguments = job;
      arguments.insert(arguments.end(), {"--catalogue", catalogue});
      const Outcome run = quillons(arguments);
      EXPECT_EQ(run.status, 0) << run.err;
      // Leaving out the built-in entries must not produce a message either.
      EXPECT_EQ(run.err, "");
      return run.out;
    };
    // The output expected from all.json is that of mine.json with the path exchanged. Each search
    // resumes behind the path just inserted, so replaced text is not scanned again.
    std::string expected = withCatalogue(mine);
    // The JSON outputs name the file they read.
    for (std::size_t at = expected.find(mine); at != std::string::npos;
         at = expected.find(mine, at + all.size()))
      expected.replace(at, mine.size(), all);
    EXPECT_EQ(withCatalogue(all), expected) << job[0];
  }
}

// The first cable is valid and the second has four faults. Every command must report all four and
// use neither cable.
TEST(UserCables, ABadFileIsRefusedWholeBeforeAnythingIsComputed) {
  const TestFolder folder("quillons-bad");
  const std::string file = folder.write("bad.json", R"({"cables": [
    {"name": "GOOD", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1}]},
    {"name": "MV20-50", "maxFrequencyMhz": 100, "vswrGroup": 14,
     "attenuation": [{"mhz": 100, "dbPer100ft": 1}, {"mhz": 90, "dbPer100ft": -2}]}]})");
  const std::string svg = folder.path("never.svg");
  const std::vector<std::vector<std::string>> commands = {
      {"insertion-loss", "--frequency", "100", "--length", "5", "--connectors", "N,N"},
      {"attenuation", "--frequency", "100", "--length", "5"},
      {"sweep", "--from", "10", "--to", "100", "--points", "3", "--length", "5"},
      {"plot", "--from", "10", "--to", "100", "--length", "5", "--output", svg},
      {"budget", "--frequency", "100", "--max-loss", "3"},
      {"cables"},
      {"connectors"}};
  // A copy of each command, because the catalogue option is appended to it.
  for (std::vector<std::string> command : commands) {
    command.insert(command.end(), {"--catalogue", file});
    const Outcome run = quillons(command);
    EXPECT_EQ(run.status, 2) << command[0];
    EXPECT_EQ(run.out, "") << command[0];
    // The complete list in its exact order: name, then point 2 with its frequency and its loss,
    // then the group. One problem does not hide the next, and the valid first cable is not
    // mentioned.
    EXPECT_EQ(lines(run.err), (std::vector<std::string>{
                                  "quillons: " + file +
                                      ": cable 2 \"MV20-50\", name: \"MV20-50\" is the name of "
                                      "built-in cable 5",
                                  "quillons: " + file +
                                      ": cable 2 \"MV20-50\", attenuation point 2 mhz: 90 does "
                                      "not increase on the point before (100 MHz)",
                                  "quillons: " + file +
                                      ": cable 2 \"MV20-50\", attenuation point 2 dbPer100ft: "
                                      "must be 0 or more (not -2)",
                                  "quillons: " + file +
                                      ": cable 2 \"MV20-50\", vswrGroup: no VSWR group 14 "
                                      "(1-13, or null for none)"}))
        << command[0];
  }
  // The plot command was refused before it created its output file.
  EXPECT_FALSE(std::filesystem::exists(svg));

  // A file that cannot be read at all ends with the same status 2, but with a single message
  // giving the system's reason.
  const Outcome missing = quillons({"cables", "--catalogue", folder.path("none.json")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err,
            "quillons: cannot read " + folder.path("none.json") + ": No such file or directory\n");
  const Outcome folderGiven = quillons({"cables", "--catalogue", folder.path("")});
  EXPECT_EQ(folderGiven.status, 2);
  EXPECT_NE(folderGiven.err.find("it is a folder"), std::string::npos) << folderGiven.err;
  EXPECT_EQ(
      quillons({"cables", "--catalogue", folder.write("empty.json", "")}).err,
      "quillons: " + folder.path("empty.json") + ": not readable as JSON at line 1, column 1\n");
}

TEST(UserCables, CableListsNameTheUsersCablesByNumberAndName) {
  const TestFolder folder("quillons-lists");
  const std::string file = folder.write("shelf.json", shelf);
  // One frequency gives one row per cable. The list ends with --cables, so whatever is appended
  // first becomes its value.
  const std::vector<std::string> base = {"sweep", "--from",      "100", "--to",
                                         "100",   "--points",    "1",   "--length",
                                         "10",    "--catalogue", file,  "--cables"};
  // Returns the cable numbers of the rows, in output order, as text from column 3.
  auto cablesOf = [&](const std::string& list) {
    std::vector<std::string> arguments = base;
    arguments.push_back(list);
    const Outcome run = quillons(arguments);
    std::vector<std::string> names;
    for (std::size_t i = 1; i < lines(run.out).size(); ++i)
      names.push_back(fields(lines(run.out)[i])[3]);
    return names;
  };
  // Names match whatever their case, a range may run from the built-in cables into the user's, and
  // the rows keep the order of the list rather than that of the numbers.
  EXPECT_EQ(cablesOf("SHELF-qx58,25-26"), (std::vector<std::string>{"27", "25", "26"}));
  std::vector<std::string> tooFar = base;
  tooFar.push_back("28");
  // The upper limit counts the user's cables: 25 + 2 = 27.
  EXPECT_EQ(quillons(tooFar).err, "quillons: there is no cable 28 (1-27)\n");
  // With connectors, a user cable is always listed; a built-in one beyond 13 is still refused.
  std::vector<std::string> insertionLoss = base;
  // 27 must come first here, as the value of the --cables that ends the base arguments.
  insertionLoss.insert(insertionLoss.end(), {"27", "--connectors", "N,N"});
  EXPECT_EQ(lines(quillons(insertionLoss).out).at(1),
            "100,10,ft,27,Shelf-QX58,user,no-connector-data,,,,");
}

// The highest attenuation a user cable may have keeps every result of it within seven digits:
// flat at that value, sharing each VSWR group's connector table, at the longest length in either
// unit, every total and insertion loss with every connector pair stays below largestExactResult,
// and 1 % more would not.
TEST(UserCables, TheHighestAttenuationKeepsEveryResultWithinSevenDigits) {
  // Builds the user's cables directly in memory instead of through a file, and asks CableSet for
  // rows without going through the command line.
  const Catalogue& catalogue = builtInCatalogue();
  UserCatalogue user;
  for (int group = 1; group <= Catalogue::vswrGroupCount; ++group) {
    // The leading 0, 0 is the origin of the curve. From 0.5 MHz, the lowest frequency tried below,
    // the attenuation stays at the highest permitted value.
    user.cables.push_back(UserCable{"EDGE-" + std::to_string(group),
                                    20000,
                                    {0, 0.5f, highestUserFrequencyMhz},
                                    {0, highestUserAttenuation, highestUserAttenuation},
                                    group});
  }
  const CableSet cables(catalogue, user);
  float worst = 0;
  int rows = 0;
  for (LengthUnit unit : {LengthUnit::Feet, LengthUnit::Metres}) {
    // Steps of 25 % give 48 frequencies, from 0.5 to about 17900 MHz; the next step would pass
    // 20000.
    for (float mhz = 0.5f; mhz <= 20000; mhz *= 1.25f) {
      for (int c1 = 1; c1 <= Catalogue::connectorCount; ++c1) {
        for (int c2 = 1; c2 <= Catalogue::connectorCount; ++c2) {
          const JobSpec job = makeJob(catalogue, mhz, longestLength(unit), unit, c1, c2);
          // User cables are numbered after the built-in ones, so starting at cableCount + 1 visits
          // the EDGE cables alone.
          for (int cable = CableCatalogue::cableCount + 1; cable <= cables.count(); ++cable) {
            const ResultRow row = cables.row(job, CalcMode::InsertionLossMode, cable);
            // Rows without values, such as those for connectors a cable is not offered with, have
            // nothing to check.
            if (row.status != RowStatus::Values) continue;
            ++rows;
            EXPECT_LT(row.totalAttenuation, largestExactResult) << cable << " at " << mhz;
            EXPECT_LT(row.insertionLoss, largestExactResult) << cable << " at " << mhz;
            // Insertion loss is tracked because it adds the reflective and connector losses to the
            // total attenuation.
            worst = std::max(worst, row.insertionLoss);
          }
        }
      }
    }
  }
  // Makes sure that enough rows had values; if all were skipped, the limits above would hold
  // without having been tested.
  EXPECT_GT(rows, 1000);
  // Shows that the limit is also tight: the worst loss found lies within 1 % of the largest exact
  // result.
  EXPECT_GT(worst * 1.01f, largestExactResult);
}

}  // namespace
}  // namespace quillons
