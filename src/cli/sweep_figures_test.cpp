// A sweep's figures after the loss (the power out, the breakdown, the load, the delay and the
// rating) against the tables': each row of a sweep must be, field by field, the row that
// insertion-loss or attenuation gives for the same job at that frequency.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/test_folder.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using namespace testing_cli;
using Json = nlohmann::ordered_json;

// Two cables of a user's own: one with a velocity factor and a power rating, which the sweeps
// below cover past the rating's last point, and one with neither.
constexpr const char* ratedShelf = R"({"cables": [
  {"name": "Brisk-VT7", "maxFrequencyMhz": 6000, "vswrGroup": 4, "velocityFactor": 0.83,
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.8}, {"mhz": 6000, "dbPer100ft": 12.4}],
   "powerRating": [{"mhz": 100, "watts": 1800}, {"mhz": 4000, "watts": 350}]},
  {"name": "Brisk-QN2", "maxFrequencyMhz": 1000,
   "attenuation": [{"mhz": 30, "dbPer100ft": 5.1}, {"mhz": 1000, "dbPer100ft": 18.2}]}]})";

// A sweep's job: what follows "sweep" and what follows the table's command, without frequencies.
struct FigureJob {
  std::vector<std::string> sweep;  // --from, --to and --points included
  std::vector<std::string> table;  // the command and its options, without --frequency
};

std::vector<FigureJob> figureJobs(const std::string& catalogue) {
  return {
      {{"--from", "1", "--to", "18G", "--points", "9", "--length", "50", "--connectors", "N,N",
        "--load-swr", "1.5", "--power", "100"},
       {"insertion-loss", "--length", "50", "--connectors", "N,N", "--load-swr", "1.5", "--power",
        "100"}},
      {{"--from", "30", "--to", "6G", "--points", "7", "--log", "--length", "30m", "--connectors",
        "SMA,TNC", "--load-return-loss", "14", "--velocity-factor", "0.66"},
       {"insertion-loss", "--length", "30m", "--connectors", "SMA,TNC", "--load-return-loss", "14",
        "--velocity-factor", "0.66"}},
      {{"--from", "0.5", "--to", "20G", "--points", "11", "--length", "1200", "--power", "2.5kW",
        "--velocity-factor", "0.9"},
       {"attenuation", "--length", "1200", "--power", "2.5kW", "--velocity-factor", "0.9"}},
      {{"--from", "50", "--to", "5G", "--step", "825", "--length", "12m", "--load-swr", "3:1"},
       {"attenuation", "--length", "12m", "--load-swr", "3:1"}},
      // A user's catalogue: its own velocity factor with no option, the rating with the power,
      // and a power so high that a built-in cable's power out is still written to four decimals.
      {{"--from", "100", "--to", "6G", "--points", "8", "--length", "75", "--connectors", "N,N",
        "--catalogue", catalogue, "--power", "1.2kW", "--load-swr", "2"},
       {"insertion-loss", "--length", "75", "--connectors", "N,N", "--catalogue", catalogue,
        "--power", "1.2kW", "--load-swr", "2"}},
      {{"--from", "100", "--to", "6G", "--points", "6", "--length", "20", "--catalogue", catalogue},
       {"attenuation", "--length", "20", "--catalogue", catalogue}},
  };
}

Json runJson(const std::vector<std::string>& arguments) {
  const Outcome outcome = quillons(arguments);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return outcome.status == 0 ? Json::parse(outcome.out) : Json::object();
}

// The frequency of a sweep's row as a table is asked for it: the shortest decimal of its float.
std::string typed(const Json& frequencyMhz) {
  return fmt::format("{}", frequencyMhz.get<float>());
}

TEST(SweepFigures, EveryJsonRowIsTheTablesRowAtItsFrequency) {
  const TestFolder folder("quillons-sweep-figures");
  const std::string catalogue = folder.write("rated.json", ratedShelf);
  int compared = 0;
  for (const FigureJob& job : figureJobs(catalogue)) {
    std::vector<std::string> sweep = with({"sweep"}, job.sweep);
    const Json document = runJson(with(sweep, {"--format", "json"}));
    ASSERT_TRUE(document.contains("rows")) << fmt::format("{}", fmt::join(sweep, " "));
    std::string frequency;
    Json table;
    std::size_t next = 0;  // the table's row for the sweep's next row
    for (const Json& row : document.at("rows")) {
      if (typed(row.at("frequencyMhz")) != frequency) {
        frequency = typed(row.at("frequencyMhz"));
        table = runJson(with(job.table, {"--frequency", frequency, "--format", "json"}));
        next = 0;
        // The job's figures that the table states once, the sweep states once too.
        for (const char* key : {"mode", "length", "connectors", "lengthClass", "powerIn",
                                "loadReturnLoss", "userCatalogue"}) {
          EXPECT_EQ(document.contains(key), table.contains(key)) << key;
          if (table.contains(key)) {
            EXPECT_EQ(document.at(key), table.at(key)) << key;
          }
        }
      }
      const Json& expected = table.at("rows").at(next++);
      SCOPED_TRACE(fmt::format("{} at {} MHz", fmt::join(job.table, " "), frequency));
      for (const auto& field : row.items()) {
        if (field.key() == "frequencyMhz") continue;
        ASSERT_TRUE(expected.contains(field.key())) << field.key() << " in " << row.dump();
        EXPECT_EQ(field.value(), expected.at(field.key())) << field.key();
      }
      // The table's only field the sweep does not write is which connectors were unavailable.
      for (const auto& field : expected.items())
        EXPECT_TRUE(row.contains(field.key()) || field.key() == "unavailable") << field.key();
      ++compared;
    }
  }
  EXPECT_GT(compared, 400);
}

// The CSV of each job holds the table's columns, less which connectors were unavailable, with
// the same text in every field; each NDJSON line is the JSON row with the CSV line's own units.
TEST(SweepFigures, CsvAndNdjsonLinesAreTheTablesLines) {
  const TestFolder folder("quillons-sweep-figures-csv");
  const std::string catalogue = folder.write("rated.json", ratedShelf);
  for (const FigureJob& job : figureJobs(catalogue)) {
    const std::vector<std::string> sweep = with({"sweep"}, job.sweep);
    SCOPED_TRACE(fmt::format("{}", fmt::join(sweep, " ")));
    const std::vector<std::string> csv = lines(quillons(with(sweep, {"--format", "csv"})).out);
    ASSERT_GT(csv.size(), 1u);
    std::vector<std::string> head = fields(csv.at(0));
    std::size_t tableRow = 0;
    std::string frequency;
    std::vector<std::string> table;
    for (std::size_t i = 1; i < csv.size(); ++i) {
      const std::vector<std::string> line = fields(csv.at(i));
      if (line.at(0) != frequency) {
        frequency = line.at(0);
        table = lines(quillons(with(job.table, {"--frequency", frequency, "--format", "csv"})).out);
        tableRow = 1;
        std::vector<std::string> tableHead = fields(table.at(0));
        std::erase(tableHead, "unavailable");
        EXPECT_EQ(head, tableHead);
      }
      std::vector<std::string> expected = fields(table.at(tableRow++));
      const std::vector<std::string> tableHead = fields(table.at(0));
      const auto unavailable = std::find(tableHead.begin(), tableHead.end(), "unavailable");
      if (unavailable != tableHead.end())
        expected.erase(expected.begin() + (unavailable - tableHead.begin()));
      EXPECT_EQ(line, expected) << csv.at(i);
    }

    const Json document = runJson(with(sweep, {"--format", "json"}));
    const std::vector<std::string> ndjson =
        lines(quillons(with(sweep, {"--format", "ndjson"})).out);
    ASSERT_EQ(ndjson.size(), document.at("rows").size());
    for (std::size_t i = 0; i < ndjson.size(); ++i) {
      Json expected = document.at("rows").at(i);
      const Json line = Json::parse(ndjson[i]);
      EXPECT_EQ(line.at("length"), document.at("length").at("value"));
      EXPECT_EQ(line.at("lengthUnit"), document.at("length").at("unit"));
      for (const auto& field : expected.items())
        EXPECT_EQ(line.at(field.key()), field.value()) << field.key() << " in " << ndjson[i];
      EXPECT_EQ(line.size(), expected.size() + 2) << ndjson[i];
    }
  }
}

// The figures are computed on the sweep's threads, chunk by chunk: the bytes stay the same for
// any number of them, over enough rows to fill several chunks.
TEST(SweepFigures, TheBytesAreTheSameForEveryJobs) {
  const std::vector<std::string> sweep = {"sweep", "--from",       "1",     "--to",
                                          "12G",   "--points",     "2600",  "--length",
                                          "40m",   "--connectors", "N,SMA", "--load-swr",
                                          "1.7",   "--power",      "50",    "--velocity-factor",
                                          "0.7",   "--quiet"};
  for (const char* format : {"csv", "json", "ndjson"}) {
    const Outcome one = quillons(with(sweep, {"--format", format, "--jobs", "1"}));
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_GE(lines(one.out).size(), 2600u * 13) << format;
    for (const char* jobs : {"3", "8"}) {
      const Outcome many = quillons(with(sweep, {"--format", format, "--jobs", jobs}));
      EXPECT_EQ(many.out, one.out) << format << " with --jobs " << jobs;
    }
  }
}

// A user cable's rating and velocity factor in a sweep: over the rating, marked, past its last
// point said to be uncovered, and the run still succeeds.
TEST(SweepFigures, AUserCablesRatingAndVelocityFactorAreItsOwn) {
  const TestFolder folder("quillons-sweep-rating");
  const std::string catalogue = folder.write("rated.json", ratedShelf);
  const Json rows = runJson({"sweep", "--from", "100", "--to", "5G", "--points", "3", "--length",
                             "10", "--cables", "Brisk-VT7,1", "--catalogue", catalogue, "--power",
                             "1kW", "--format", "json"})
                        .at("rows");
  ASSERT_EQ(rows.size(), 6u);
  // At 100 MHz 1800 W, at 2550 MHz 1800 - 1450 * 2450 / 3900 = 889.10 W, at 5000 MHz none.
  EXPECT_EQ(rows.at(0).at("ratedWatts"), 1800);
  EXPECT_EQ(rows.at(0).at("overRating"), false);
  EXPECT_EQ(rows.at(2).at("ratedWatts"), 889.10);
  EXPECT_EQ(rows.at(2).at("overRating"), true);
  EXPECT_TRUE(rows.at(4).at("overRating").is_null());
  EXPECT_EQ(rows.at(0).at("velocityFactor"), 0.83);
  EXPECT_EQ(rows.at(0).at("velocityFactorSource"), "catalogue");
  for (const Json& builtIn : {rows.at(1), rows.at(3), rows.at(5)}) {
    EXPECT_FALSE(builtIn.contains("delayNs")) << builtIn.dump();
    EXPECT_FALSE(builtIn.contains("overRating")) << builtIn.dump();
    EXPECT_TRUE(builtIn.contains("powerOutWatts")) << builtIn.dump();
  }
}

TEST(SweepFigures, WithoutThemTheRowsKeepTheirColumns) {
  const std::vector<std::string> sweep = {"sweep", "--from",       "100", "--to",
                                          "2400",  "--points",     "3",   "--length",
                                          "50",    "--connectors", "N,N"};
  EXPECT_EQ(lines(quillons(sweep).out).at(0),
            "frequencyMhz,length,lengthUnit,cable,name,status,attenuationPer100,totalAttenuation,"
            "insertionLoss,efficiency");
  const Json first = runJson(with(sweep, {"--format", "json"})).at("rows").at(0);
  EXPECT_FALSE(first.contains("reflectiveLoss"));
  EXPECT_FALSE(first.contains("powerOutWatts"));
  // A user catalogue whose cables have no velocity factor adds nothing either.
  const TestFolder folder("quillons-sweep-plain");
  const std::string catalogue = folder.write("shelf.json", shelf);
  EXPECT_EQ(lines(quillons(with(sweep, {"--catalogue", catalogue})).out).at(0),
            "frequencyMhz,length,lengthUnit,cable,name,source,status,attenuationPer100,"
            "totalAttenuation,insertionLoss,efficiency");
}

TEST(SweepFigures, RefusalsAreOneSentenceWithAdvice) {
  const std::vector<std::string> sweep = {"sweep",    "--from", "100",      "--to", "2400",
                                          "--points", "5",      "--length", "50"};
  struct Refusal {
    std::vector<std::string> more;
    std::string message;
  };
  for (const Refusal& refusal : {
           Refusal{{"--format", "correction", "--cable", "1", "--load-swr", "1.5"},
                   "--format correction holds the loss alone: give --power, --load-swr or "
                   "--load-return-loss with --format csv, json or ndjson"},
           Refusal{{"--format", "correction", "--cable", "1", "--power", "10"},
                   "--format correction holds the loss alone: give --power, --load-swr or "
                   "--load-return-loss with --format csv, json or ndjson"},
           Refusal{{"--format", "touchstone", "--cable", "1", "--velocity-factor", "0.8",
                    "--load-return-loss", "20"},
                   "--format touchstone holds the loss alone: give --power, --load-swr or "
                   "--load-return-loss with --format csv, json or ndjson"},
           Refusal{{"--load-swr", "0.5"}, "--load-swr must be from 1 to 100 (not 0.5)"},
           Refusal{{"--velocity-factor", "0.2"},
                   "--velocity-factor must be from 0.5 to 1 (not 0.2)"},
           Refusal{{"--power", "-3"}, "--power"},
       }) {
    const Outcome outcome = quillons(with(sweep, refusal.more));
    EXPECT_EQ(outcome.status, 2) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(refusal.message), std::string::npos) << outcome.err;
    EXPECT_EQ(lines(outcome.err).size(), 1u) << outcome.err;
  }
  const Outcome both = quillons(with(sweep, {"--load-swr", "1.5", "--load-return-loss", "14"}));
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err,
            "quillons: --load-swr and --load-return-loss give the same load twice: give one of "
            "them\n");
}

}  // namespace
}  // namespace quillons
