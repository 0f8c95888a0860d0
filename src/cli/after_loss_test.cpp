// What insertion-loss and attenuation tables add after the loss: the load's mismatch, the loss
// broken down, the delay of a velocity factor and a user cable's power rating.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/test_folder.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using namespace testing_cli;
using Json = nlohmann::json;

// Tests extend this job by appending options, so the places of its first words stay fixed. The
// bare length is read as feet, as the CSV row "2400,50,ft" further down shows.
const std::vector<std::string> typicalJob = {
    "insertion-loss", "--frequency", "2400", "--length", "50", "--connectors", "N,N"};

// For jobs that must succeed: the format is appended here, so callers leave it out. The checks on
// status and error text do not stop the function; output that is not JSON then makes the parse
// throw, which also fails the test. Refused jobs call quillons directly instead.
Json jsonOf(const std::vector<std::string>& arguments) {
  const Outcome outcome = quillons(with(arguments, {"--format", "json"}));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  return Json::parse(outcome.out);
}

// Rounds half up to two decimals: 5.079 becomes 508.4 after scaling and adding a half, then 508,
// then 5.08. Dividing a whole number by 100 gives the same double as reading "5.08" from text,
// which is why the tests can compare with EXPECT_EQ instead of a tolerance.
double hundredthsOf(double value) {
  return std::floor(value * 100 + 0.5) / 100;
}

// The README's formula as it is written, from the loss as the row shows it.
struct Expected {
  // Loss in dB with the load connected, the part of it beyond the matched loss, and the SWR seen
  // at the cable's input, each rounded to hundredths.
  double total, added, inputSwr;
};
// For a matched loss of 4.92 dB and an SWR of 1.5, load is 0.5 / 2.5 = 0.2 and a is 3.1046. The
// total is 10 log10(9.5983 / 2.9804) = 5.08 and the added loss 0.16. An SWR of 1 makes load 0, and
// the total falls back to the matched loss.
Expected formula(double matched, double swr) {
  const double load = (swr - 1) / (swr + 1);
  const double a = std::pow(10.0, matched / 10);
  const double total =
      hundredthsOf(10 * std::log10((a * a - load * load) / (a * (1 - load * load))));
  // A reflection crosses the cable twice, and load is a voltage ratio, so the round trip divides
  // it by a exactly once: 0.2 / 3.1046 = 0.0644, an input SWR of 1.14.
  const double input = load / a;
  // The added loss is taken from the rounded total, so the two shown figures differ by just what
  // is shown. The second rounding removes the binary residue of a subtraction such as 5.08 - 4.92.
  return {total, hundredthsOf(total - matched), hundredthsOf((1 + input) / (1 - input))};
}

// The README's worked example: the first cable of the typical job into an antenna of SWR 1.5.
TEST(LoadSwr, TheWorkedExample) {
  const Json rows = jsonOf(with(typicalJob, {"--load-swr", "1.5", "--power", "100"})).at("rows");
  const Json& first = rows.at(0);
  EXPECT_EQ(first.at("insertionLoss"), 4.92);
  EXPECT_EQ(first.at("loadSwr"), 1.5);
  EXPECT_EQ(first.at("totalLossWithLoad"), 5.08);
  EXPECT_EQ(first.at("mismatchLoss"), 0.16);
  // The power figures follow from the same numbers. 0.0644 squared is 0.00415, so 0.415 W of the
  // 100 W comes back, which is 26.18 dBm. The load gets 100 W less 5.08 dB, or 31.0456 W; in dBm
  // that is 50 - 5.08 = 44.92.
  EXPECT_EQ(first.at("inputSwr"), 1.14);
  EXPECT_EQ(first.at("powerReflectedWatts"), 0.415);
  EXPECT_EQ(first.at("powerReflectedDbm"), 26.18);
  EXPECT_EQ(first.at("powerToLoadWatts"), 31.0456);
  EXPECT_EQ(first.at("powerToLoadDbm"), 44.92);

  // The SWR is given as "1.5:1" here and as "1.5" above, so both spellings are covered. The
  // searches compare whole lines, so a change in column width or decimals fails them.
  const std::vector<std::string> text =
      lines(quillons(with(typicalJob, {"--load-swr", "1.5:1", "--power", "100"})).out);
  EXPECT_NE(std::find(text.begin(), text.end(), "WITH A LOAD OF SWR 1.50:1"), text.end());
  EXPECT_NE(
      std::find(text.begin(), text.end(),
                "   SQ10P-50           5.08      0.16    1.14:1         0.4150        31.0456"),
      text.end());
}

// Every row with values follows the formula from its shown loss, in both modes; a row without
// values carries none of the fields.
TEST(LoadSwr, EveryRowFollowsTheFormulaFromItsShownLoss) {
  struct Job {
    std::vector<std::string> arguments;
    // The field that the formula starts from: insertion-loss rows include the connectors, while
    // attenuation rows have just the cable's own loss.
    const char* shownLoss;
  };
  int compared = 0;
  for (const Job& job :
       {Job{typicalJob, "insertionLoss"},
        Job{{"insertion-loss", "--frequency", "450", "--length", "30m", "--connectors", "SMA,TNC"},
            "insertionLoss"},
        Job{{"attenuation", "--frequency", "2400", "--length", "50"}, "totalAttenuation"},
        Job{{"attenuation", "--frequency", "18G", "--length", "3m"}, "totalAttenuation"}}) {
    // 100 is the largest SWR the option takes, where nearly all the power is reflected and the
    // formula is most sensitive to its input.
    for (const char* swr : {"1.05", "1.5", "3", "100"}) {
      const Json rows = jsonOf(with(job.arguments, {"--load-swr", swr})).at("rows");
      bool sawWithout = false;
      for (const Json& row : rows) {
        if (row.at("status") != "ok") {
          sawWithout = true;
          EXPECT_FALSE(row.contains("loadSwr") || row.contains("totalLossWithLoad") ||
                       row.contains("mismatchLoss") || row.contains("inputSwr"))
              << row.dump();
          continue;
        }
        // The loss is read back from the row, already rounded, and the results are compared
        // exactly. A table that worked from the unrounded loss could differ in the last digit and
        // fail here.
        const Expected expected = formula(row.at(job.shownLoss).get<double>(), std::stod(swr));
        EXPECT_EQ(row.at("totalLossWithLoad").get<double>(), expected.total) << row.dump();
        EXPECT_EQ(row.at("mismatchLoss").get<double>(), expected.added) << row.dump();
        EXPECT_EQ(row.at("inputSwr").get<double>(), expected.inputSwr) << row.dump();
        ++compared;
      }
      // Without this, the check on rows without values could pass by never running. Element 2 of
      // the arguments is the frequency, which names the job in the message.
      EXPECT_TRUE(sawWithout) << job.arguments[2] << ": every job here has a row without values";
    }
  }
  // Guards against a pass on empty tables: the four jobs at four SWRs make sixteen runs, which
  // must give more than 100 rows with values between them.
  EXPECT_GT(compared, 100);
}

// An SWR of 1 reflects nothing, so the load receives exactly the power out of the cable. Zero
// watts has no logarithm, so the reflected power in dBm is null while the watts are 0.
TEST(LoadSwr, AMatchedLoadAddsNothing) {
  for (const std::vector<std::string>& job :
       {typicalJob,
        std::vector<std::string>{"attenuation", "--frequency", "100", "--length", "1000m"}}) {
    const Json document = jsonOf(with(job, {"--load-swr", "1", "--power", "10W"}));
    for (const Json& row : document.at("rows")) {
      if (row.at("status") != "ok") continue;
      EXPECT_EQ(row.at("mismatchLoss"), 0.0) << row.dump();
      EXPECT_EQ(row.at("inputSwr"), 1.0);
      EXPECT_EQ(row.at("powerReflectedWatts"), 0.0);
      EXPECT_TRUE(row.at("powerReflectedDbm").is_null());
      EXPECT_EQ(row.at("powerToLoadWatts"), row.at("powerOutWatts"));
    }
  }
}

TEST(LoadSwr, AReturnLossIsTheLoadOfItsSwr) {
  const Json byReturnLoss = jsonOf(with(typicalJob, {"--load-return-loss", "14dB"}));
  EXPECT_EQ(byReturnLoss.at("loadReturnLoss"), 14);
  // |G| = 10^(-14/20) = 0.19953, an SWR of 1.4985.
  const Json& first = byReturnLoss.at("rows").at(0);
  EXPECT_EQ(first.at("loadSwr"), 1.5);
  // The SWR goes in unrounded, about 1.4985, though the row shows 1.5; formula turns it back into
  // the reflection of 10^-0.7. 4.92 is this row's insertion loss, as in the worked example.
  const Expected expected = formula(4.92, (1 + std::pow(10.0, -0.7)) / (1 - std::pow(10.0, -0.7)));
  EXPECT_EQ(first.at("totalLossWithLoad").get<double>(), expected.total);
  EXPECT_EQ(first.at("inputSwr").get<double>(), expected.inputSwr);
  // The document names a return loss when the load was given as one; a load given as an SWR leaves
  // the field out.
  EXPECT_FALSE(jsonOf(with(typicalJob, {"--load-swr", "1.5"})).contains("loadReturnLoss"));
}

// A refusal means a non-zero exit status, nothing on standard output and a single line on standard
// error, so a script reading the table never receives part of one.
TEST(LoadSwr, RefusalsAreOneSentenceAndLeaveNoTable) {
  struct Refusal {
    std::vector<std::string> more;
    std::string message;
  };
  // The lower bound for the return loss matches the upper one for the SWR: an SWR of 100 reflects
  // 99/101, which is 0.17372 dB, and 0.1738 is that rounded up. A return loss of 0 would be total
  // reflection, with no finite SWR.
  for (const Refusal& refusal : {
           Refusal{{"--load-swr", "0.5"}, "--load-swr must be from 1 to 100 (not 0.5)"},
           Refusal{{"--load-swr", "1.5:2"},
                   "unreadable SWR \"1.5:2\" for --load-swr (write 1.5 or 1.5:1)"},
           Refusal{{"--load-return-loss", "0"},
                   "--load-return-loss must be from 0.1738 dB (an SWR of 100) to 100 dB (not 0)"},
           Refusal{{"--velocity-factor", "1.2"},
                   "--velocity-factor must be from 0.5 to 1 (not 1.2)"},
       }) {
    const Outcome outcome = quillons(with(typicalJob, refusal.more));
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(refusal.message), std::string::npos) << outcome.err;
    EXPECT_EQ(lines(outcome.err).size(), 1u) << outcome.err;
  }
  // Each option is valid alone, but both describe the same load, so giving the two together is
  // refused even though 14 dB is close to an SWR of 1.5.
  const Outcome both =
      quillons(with(typicalJob, {"--load-swr", "1.5", "--load-return-loss", "14"}));
  EXPECT_NE(both.status, 0);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(lines(both.err).size(), 1u) << both.err;
  EXPECT_NE(both.err.find("--load-return-loss"), std::string::npos) << both.err;
}

// The three parts of every insertion loss add up to it as shown, over many jobs.
TEST(LossBreakdown, ThePartsAddUpToTheShownInsertionLoss) {
  int compared = 0;
  for (const char* frequency : {"1", "30", "450", "1296", "2400", "5800", "10G", "18G"}) {
    for (const char* length : {"1", "3m", "50", "300m"}) {
      for (const char* connectors : {"N,N", "SMA,TNC", "1,7", "6,1"}) {
        const Outcome outcome = quillons({"insertion-loss", "--frequency", frequency, "--length",
                                          length, "--connectors", connectors, "--format", "json"});
        if (outcome.status != 0) continue;  // a connector pair the job refuses
        const Json document = Json::parse(outcome.out);
        for (const Json& row : document.at("rows")) {
          if (row.at("status") != "ok") {
            EXPECT_FALSE(row.contains("reflectiveLoss") || row.contains("vswr")) << row.dump();
            continue;
          }
          const double parts = row.at("totalAttenuation").get<double>() +
                               row.at("reflectiveLoss").get<double>() +
                               row.at("connectorLoss").get<double>();
          // Four figures are each rounded to hundredths and so are off by up to 0.005, which adds
          // up to 0.02 at worst. The extra 1e-9 covers binary error in the sum.
          EXPECT_NEAR(parts, row.at("insertionLoss").get<double>(), 0.02 + 1e-9) << row.dump();
          EXPECT_EQ(row.at("vswr").size(), 2u);
          EXPECT_GE(row.at("vswr").at(0).get<double>(), 1.0);
          EXPECT_GE(row.at("reflectiveLoss").get<double>(), 0.0);
          ++compared;
        }
      }
    }
  }
  // Refused jobs are skipped silently above, so this count is what shows that enough of the 128
  // combinations really ran.
  EXPECT_GT(compared, 500);
}

TEST(LossBreakdown, CsvAddsItsColumnsAtTheEnd) {
  const std::vector<std::string> csv =
      lines(quillons(with(typicalJob, {"--format", "csv", "--power", "100"})).out);
  // The order is part of what is tested: the breakdown follows the older columns, so readers that
  // pick columns by position keep working.
  EXPECT_EQ(csv.at(0),
            "frequencyMhz,length,lengthUnit,cable,name,status,unavailable,attenuationPer100,"
            "totalAttenuation,insertionLoss,efficiency,powerOutWatts,powerOutDbm,reflectiveLoss,"
            "connectorLoss,vswr1,vswr2");
  // The figures tie together: 9.64 dB per 100 ft over 50 ft is 4.82, and 4.82 + 0.02 + 0.08 =
  // 4.92. Of 100 W that leaves 32.2107 W, or 50 - 4.92 = 45.08 dBm.
  EXPECT_EQ(csv.at(1),
            "2400,50,ft,1,SQ10P-50,ok,,9.64,4.82,4.92,32.21,32.2107,45.08,0.02,0.08,"
            "1.15,1.15");
  // A row without values keeps every column, empty.
  EXPECT_EQ(fields(csv.at(13)).size(), fields(csv.at(0)).size()) << csv.at(13);
  // Four trailing commas are the four breakdown columns, each empty after its separator.
  EXPECT_EQ(csv.at(13).substr(csv.at(13).size() - 4), ",,,,");
  // Attenuation has no breakdown.
  EXPECT_EQ(
      lines(
          quillons({"attenuation", "--frequency", "100", "--length", "10", "--format", "csv"}).out)
          .at(0),
      "frequencyMhz,length,lengthUnit,cable,name,status,attenuationPer100,totalAttenuation,"
      "efficiency");
}

// 100 ft at a velocity factor of 0.85: 30.48 m / (0.85 c) = 119.61 ns.
TEST(VelocityFactor, GivesTheDelayOnlyWhereThereIsOne) {
  const Json first = jsonOf({"insertion-loss", "--frequency", "2400", "--length", "100",
                             "--connectors", "N,N", "--velocity-factor", "0.85"})
                         .at("rows")
                         .at(0);
  EXPECT_EQ(first.at("velocityFactor"), 0.85);
  EXPECT_EQ(first.at("velocityFactorSource"), "command-line");
  const double delay = 30.48 / (0.85 * 299792458.0);
  EXPECT_EQ(first.at("delayNs"), hundredthsOf(delay * 1e9));
  EXPECT_EQ(first.at("delayNs"), 119.61);
  // Both electrical lengths come from the unrounded delay. At 2400 MHz the delay is 287.07
  // wavelengths, but the shown 119.61 ns would give 287.06.
  EXPECT_EQ(first.at("electricalLengthDegrees"), hundredthsOf(360 * 2400e6 * delay));
  EXPECT_EQ(first.at("electricalLengthWavelengths"), hundredthsOf(2400e6 * delay));

  const Json plain = jsonOf(typicalJob);
  // The cables here have no velocity factor of their own, so without the option the fields are
  // absent, not null.
  for (const Json& row : plain.at("rows")) {
    for (const char* field : {"velocityFactor", "velocityFactorSource", "delayNs",
                              "electricalLengthDegrees", "electricalLengthWavelengths"})
      EXPECT_FALSE(row.contains(field)) << field;
  }
  EXPECT_EQ(lines(quillons(with(typicalJob, {"--format", "csv"})).out).at(0).find("delayNs"),
            std::string::npos);
}

// One user cable with a velocity factor and a rating, and one with neither, so that tests can
// compare the two. Their order matters: tests find them by position after the 25 built-in cables.
constexpr const char* ratedShelf = R"({"cables": [
  {"name": "Shelf-RV9", "maxFrequencyMhz": 6000, "vswrGroup": 4, "velocityFactor": 0.8,
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 6000, "dbPer100ft": 11.1}],
   "powerRating": [{"mhz": 100, "watts": 2000}, {"mhz": 6000, "watts": 300}]},
  {"name": "Shelf-QX58", "maxFrequencyMhz": 1000,
   "attenuation": [{"mhz": 30, "dbPer100ft": 4.9}, {"mhz": 1000, "dbPer100ft": 17.5}]}]})";

TEST(PowerRating, APowerAboveTheRatingIsMarkedAndStillExitsZero) {
  const TestFolder folder("quillons-rated");
  const std::string file = folder.write("rated.json", ratedShelf);
  const std::vector<std::string> job = {"attenuation", "--frequency", "2400",    "--length", "20",
                                        "--catalogue", file,          "--power", "1kW"};
  // At 2400 MHz the rating is 2000 - 1700 * 2300 / 5900 = 1337.29 W.
  const Json within = jsonOf(job).at("rows");
  const Json& rated = within.at(25);
  ASSERT_EQ(rated.at("name"), "Shelf-RV9");
  EXPECT_EQ(rated.at("ratedWatts"), 1337.29);
  EXPECT_EQ(rated.at("overRating"), false);
  EXPECT_EQ(rated.at("velocityFactorSource"), "catalogue");
  EXPECT_FALSE(within.at(0).contains("overRating"));  // a built-in cable has no rating
  EXPECT_FALSE(within.at(0).contains("delayNs"));

  std::vector<std::string> over = job;
  // This relies on the power being the job's last argument. 1500 W is above the 1337.29 W rating,
  // where the 1 kW of the first run was below it.
  over.back() = "1500";
  const Json overRows = jsonOf(over).at("rows");
  EXPECT_EQ(overRows.at(25).at("overRating"), true);
  const Outcome text = quillons(over);
  EXPECT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> textLines = lines(text.out);
  EXPECT_NE(std::find_if(textLines.begin(), textLines.end(),
                         [](const std::string& line) {
                           return line.starts_with("   Shelf-RV9*") &&
                                  line.ends_with("  ! over 1337.29 W");
                         }),
            textLines.end())
      << text.out;
  EXPECT_NE(text.out.find("! The power in is above the cable's average power rating"),
            std::string::npos);
  const std::vector<std::string> csv = lines(quillons(with(over, {"--format", "csv"})).out);
  EXPECT_TRUE(csv.at(0).ends_with(",ratedWatts,overRating")) << csv.at(0);
  EXPECT_TRUE(csv.at(26).ends_with(",1337.29,true")) << csv.at(26);

  // Below the rating's first point the rating says nothing, and says so.
  std::vector<std::string> low = job;
  // Element 2 is the frequency. 50 MHz lies below the rating's first point at 100 MHz, so the
  // result is null, unlike a cable with no rating, whose row lacks the field altogether.
  low[2] = "50";
  const Json uncovered = jsonOf(low).at("rows").at(25);
  EXPECT_TRUE(uncovered.at("overRating").is_null());
  EXPECT_TRUE(uncovered.at("ratedWatts").is_null());
  EXPECT_NE(quillons(low).out.find("? not rated at this frequency"), std::string::npos);
}

// A link's load is on its shown total; its segments break their losses down as the tables do, and
// its delay is the chain's whole, given back by its file.
TEST(LinkAfterLoss, TheLoadOnTheTotalTheBreakdownAndTheDelayReadBack) {
  const TestFolder folder("quillons-link-after");
  const std::vector<std::string> link = {"link",
                                         "--frequency",
                                         "2.4G",
                                         "--segment",
                                         "1:3ft:N,N",
                                         "--segment",
                                         "RA20P-50:30m:N,N",
                                         "--loss",
                                         "0.4:lightning arrester",
                                         "--power",
                                         "100",
                                         "--load-swr",
                                         "2",
                                         "--velocity-factor",
                                         "0.66"};
  const Json document = jsonOf(link);
  const Json& total = document.at("total");
  // The formula starts from the whole chain's loss, the 0.4 dB item included, and not from any one
  // segment.
  const Expected expected = formula(total.at("insertionLoss").get<double>(), 2);
  EXPECT_EQ(total.at("totalLossWithLoad").get<double>(), expected.total);
  EXPECT_EQ(total.at("mismatchLoss").get<double>(), expected.added);
  EXPECT_EQ(total.at("inputSwr").get<double>(), expected.inputSwr);
  EXPECT_TRUE(total.contains("powerToLoadWatts"));
  // 3 ft and 30 m at 0.66 of c, summed before rounding.
  const double delay = (3 * 0.3048 + 30) / (0.66 * 299792458.0);
  // 30.9144 m at 0.66 of c takes 156.24 ns. The extra loss item has no length and adds nothing to
  // the delay.
  EXPECT_EQ(total.at("delayNs").get<double>(), hundredthsOf(delay * 1e9));
  EXPECT_EQ(total.at("electricalLengthWavelengths").get<double>(), hundredthsOf(2400e6 * delay));
  for (const Json& segment : document.at("segments")) {
    EXPECT_NEAR(segment.at("totalAttenuation").get<double>() +
                    segment.at("reflectiveLoss").get<double>() +
                    segment.at("connectorLoss").get<double>(),
                segment.at("insertionLoss").get<double>(), 0.02 + 1e-9)
        << segment.dump();
    EXPECT_EQ(segment.at("velocityFactorSource"), "command-line");
  }

  // The JSON output is itself a valid link file, and running it must reproduce an equal document,
  // load and velocity factor included. Adding a load option beside the file is refused.
  const std::string file = folder.write("link.json", document.dump(2));
  EXPECT_EQ(jsonOf({"link", "--file", file}), document);
  const Outcome both = quillons({"link", "--file", file, "--load-swr", "1.5"});
  EXPECT_NE(both.status, 0);
  EXPECT_EQ(both.out, "");

  // A chain with a segment of no velocity factor has no delay of its own.
  const TestFolder shelf("quillons-link-shelf");
  const std::string catalogue = shelf.write("rated.json", ratedShelf);
  // Shelf-RV9 brings 0.8 from its catalogue entry and cable 1 has no factor. A sum over the first
  // segment alone would understate the delay, so the total leaves it out.
  const Json mixed = jsonOf({"link", "--frequency", "900", "--segment", "Shelf-RV9:10m:N,N",
                             "--segment", "1:3ft:N,N", "--catalogue", catalogue});
  EXPECT_EQ(mixed.at("segments").at(0).at("velocityFactorSource"), "catalogue");
  EXPECT_FALSE(mixed.at("segments").at(1).contains("delayNs"));
  EXPECT_FALSE(mixed.at("total").contains("delayNs"));
  EXPECT_FALSE(mixed.at("total").contains("loadSwr"));
}

TEST(CablesList, SaysEachCablesVelocityFactorAndRatingAndReadsBack) {
  const TestFolder folder("quillons-rated-list");
  const std::string file = folder.write("rated.json", ratedShelf);
  const std::vector<std::string> csv =
      lines(quillons({"cables", "--catalogue", file, "--format", "csv"}).out);
  EXPECT_EQ(csv.at(0),
            "cable,premiumName,standardName,maxFrequencyMhz,vswrGroup,source,velocityFactor,"
            "powerRating");
  EXPECT_EQ(csv.at(1), "1,SQ10P-50,SQ10-50,20000,1,built-in,,");
  // The rating is one CSV field of MHz:watts pairs separated by spaces, so it needs no quoting. A
  // cable without one has an empty field here and a null in the JSON list.
  EXPECT_EQ(csv.at(26), "26,Shelf-RV9,Shelf-RV9,6000,4,user,0.8,100:2000 6000:300");
  const std::string text = quillons({"cables", "--catalogue", file}).out;
  EXPECT_NE(text.find("The built-in cables give no velocity factor (VF) and no power rating."),
            std::string::npos);
  EXPECT_NE(text.find("Power rating of Shelf-RV9: 2000 W at 100 MHz, 300 W at 6000 MHz"),
            std::string::npos);
  EXPECT_NE(text.find("Power rating of Shelf-QX58: none given"), std::string::npos);

  // The list as JSON is a catalogue file again: renamed, the user's cables come back whole.
  Json listed = Json::parse(quillons({"cables", "--catalogue", file, "--format", "json"}).out);
  EXPECT_TRUE(listed.at("cables").at(0).at("velocityFactor").is_null());
  EXPECT_TRUE(listed.at("cables").at(0).at("powerRating").is_null());
  Json again = {{"cables", Json::array()}};
  // Positions 25 and 26 are the two user cables. Apart from the new name, each object goes back
  // just as the list wrote it, so whatever the list writes for a cable must also be readable in a
  // catalogue.
  for (int n : {25, 26}) {
    Json cable = listed.at("cables").at(n);
    cable["name"] = "AGAIN-" + std::to_string(n);
    again["cables"].push_back(cable);
  }
  const std::string copy = folder.write("again.json", again.dump());
  const Json reread =
      Json::parse(quillons({"cables", "--catalogue", copy, "--format", "json"}).out);
  // The copy is loaded in place of the first file, so the renamed cables take positions 25 and 26
  // again.
  EXPECT_EQ(reread.at("cables").at(25).at("velocityFactor"), 0.8);
  EXPECT_EQ(reread.at("cables").at(25).at("powerRating"),
            Json::parse(R"([{"mhz": 100, "watts": 2000}, {"mhz": 6000, "watts": 300}])"));
  EXPECT_TRUE(reread.at("cables").at(26).at("powerRating").is_null());
}

}  // namespace
}  // namespace quillons
