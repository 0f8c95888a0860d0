// Sweeps against the straightforward way of writing them: a fresh job for every frequency, the
// row of computeResultRow, each field formatted on its own. The bytes must be the same whatever
// the number of threads, and the correction table must give the numbers of the tables.
#include "requests/sweep.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "cli/commands.h"
#include "requests/inputs.h"
#include "requests/row_buffer.h"
#include "requests/sweep_points.h"
#include "requests/table_output.h"
#include "testing/test_folder.h"
#include "testing/test_job.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;
using testing_cli::fields;

// One sweep as a user could ask for it, with what the straightforward CSV needs to know.
struct SweepCase {
  std::vector<std::string> arguments;
  FrequencySteps steps;
  float length;
  LengthUnit unit;
  std::optional<std::pair<int, int>> connectors;
  std::vector<int> cables;  // empty: every cable of the mode
};

std::string plainCsv(const SweepCase& sweep) {
  const Catalogue& catalogue = builtInCatalogue();
  const bool il = sweep.connectors.has_value();
  const CalcMode mode = il ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  std::vector<int> cables = sweep.cables;
  if (cables.empty()) {
    for (int cable = 1; cable <= (il ? 13 : 25); ++cable) cables.push_back(cable);
  }
  std::string csv = il ? "frequencyMhz,length,lengthUnit,cable,name,status,attenuationPer100,"
                         "totalAttenuation,insertionLoss,efficiency\r\n"
                       : "frequencyMhz,length,lengthUnit,cable,name,status,attenuationPer100,"
                         "totalAttenuation,efficiency\r\n";
  const FrequencyList frequencies(sweep.steps);
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const JobSpec job =
        makeJob(catalogue, frequencies[i], sweep.length, sweep.unit,
                il ? sweep.connectors->first : 1, il ? sweep.connectors->second : 1);
    for (int cable : cables) {
      const ResultRow row = computeResultRow(catalogue, job, mode, cable);
      csv += fmt::format("{},{},{},{},{},{},", csvNumber(job.frequencyMhz), csvNumber(sweep.length),
                         lengthUnitName(sweep.unit), cable, csvField(row.name),
                         statusName(row.status));
      if (row.status == RowStatus::Values) {
        csv += hundredthsText(row.attenuationPer100) + "," + hundredthsText(row.totalAttenuation) +
               ",";
        if (il) csv += hundredthsText(row.insertionLoss) + ",";
        csv += hundredthsText(row.efficiency);
      } else {
        csv += il ? ",,," : ",,";
      }
      csv += "\r\n";
    }
  }
  return csv;
}

// Random sweeps of every kind: linear, logarithmic and stepped, feet and metres, short and very
// long assemblies, both modes, all cables or a few.
std::vector<SweepCase> randomSweeps(int count) {
  std::mt19937 random(1437);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  // The tool keeps the 7 significant digits of every value, and refuses more.
  auto kept = [](double value) { return std::stof(fmt::format("{:.7g}", value)); };
  const char* connectorNames[] = {"", "N", "SMA", "TNC", "F", "7/8", "DIN", "UHF"};
  const float connectorMaxima[] = {0, 20000, 20000, 12000, 3000, 5000, 7500, 475};
  std::vector<SweepCase> sweeps;
  for (int n = 0; n < count; ++n) {
    SweepCase sweep;
    if (pick(0, 2) != 0) sweep.connectors = std::pair(pick(1, 7), pick(1, 7));
    float top = 20000;
    if (sweep.connectors) {
      top = std::min(connectorMaxima[sweep.connectors->first],
                     connectorMaxima[sweep.connectors->second]);
    }
    const float from = kept(0.5 * std::pow(top / 0.5, uniform(0, 0.9)));
    const float to = kept(from + (top - from) * uniform(0.05, 1));
    sweep.steps.fromMhz = from;
    sweep.steps.toMhz = to;
    // Up to the longest length the tool takes in either unit.
    sweep.length = kept(std::pow(10.0, uniform(-1, 4.9)));
    sweep.unit = pick(0, 1) == 0 ? LengthUnit::Feet : LengthUnit::Metres;
    sweep.arguments = {
        "sweep",
        "--from",
        fmt::format("{}", from),
        "--to",
        fmt::format("{}", to),
        "--length",
        fmt::format("{}{}", sweep.length, sweep.unit == LengthUnit::Metres ? "m" : "ft")};
    switch (pick(0, 2)) {
      case 0:
        sweep.steps.points = pick(1, 400);
        sweep.arguments = with(sweep.arguments, {"--points", std::to_string(sweep.steps.points)});
        break;
      case 1:
        sweep.steps.points = pick(2, 400);
        sweep.steps.logarithmic = true;
        sweep.arguments =
            with(sweep.arguments, {"--points", std::to_string(sweep.steps.points), "--log"});
        break;
      default:
        // In whole hundredths of a MHz, so that every frequency keeps its 7 digits.
        sweep.steps.fromMhz = kept(std::round(from * 100) / 100);
        sweep.arguments[2] = fmt::format("{}", sweep.steps.fromMhz);
        sweep.steps.stepMhz = kept(
            std::max(0.01, std::round(static_cast<double>(to - from) / pick(1, 400) * 100) / 100));
        sweep.arguments =
            with(sweep.arguments,
                 {"--step", fmt::format("{}", static_cast<float>(*sweep.steps.stepMhz))});
    }
    if (sweep.connectors) {
      sweep.arguments =
          with(sweep.arguments,
               {"--connectors", fmt::format("{},{}", connectorNames[sweep.connectors->first],
                                            connectorNames[sweep.connectors->second])});
    }
    if (pick(0, 1) == 0) {
      const int last = sweep.connectors ? 13 : 25;
      sweep.cables = {pick(1, last), pick(1, last)};
      if (sweep.cables[0] == sweep.cables[1]) sweep.cables.pop_back();
      std::string list = std::to_string(sweep.cables[0]);
      if (sweep.cables.size() > 1) list += fmt::format(",{}", sweep.cables[1]);
      sweep.arguments = with(sweep.arguments, {"--cables", list});
    }
    sweeps.push_back(std::move(sweep));
  }
  return sweeps;
}

TEST(SweepRows, TheCsvIsTheStraightforwardOneDigitForDigit) {
  for (const SweepCase& sweep : randomSweeps(120)) {
    const std::string expected = plainCsv(sweep);
    const std::string command = fmt::format("{}", fmt::join(sweep.arguments, " "));
    for (const std::string jobs : {"1", "3"}) {
      const Outcome run = quillons(with(sweep.arguments, {"--jobs", jobs}));
      ASSERT_EQ(run.status, 0) << command << ": " << run.err;
      ASSERT_TRUE(run.out == expected) << command << " --jobs " << jobs;
    }
  }
}

// Enough frequencies for several chunks on every thread, each chunk ending in the middle of
// nothing in particular; every format, the same bytes from one thread as from many.
TEST(SweepRows, ManyThreadsWriteTheBytesOfOne) {
  const std::vector<std::vector<std::string>> sweeps = {
      {"sweep", "--from", "0.5", "--to", "20000", "--points", "1201", "--length", "75"},
      {"sweep", "--from", "1", "--to", "6G", "--points", "2001", "--log", "--length", "12m",
       "--connectors", "N,SMA"},
      {"sweep", "--from", "100", "--to", "200", "--step", "0.01", "--length", "1", "--cables", "3"},
  };
  for (const std::vector<std::string>& sweep : sweeps) {
    for (const std::string format : {"csv", "json", "ndjson"}) {
      const Outcome one = quillons(with(sweep, {"--format", format, "--jobs", "1"}));
      ASSERT_EQ(one.status, 0) << one.err;
      for (const std::string jobs : {"2", "5", "16"}) {
        const Outcome many = quillons(with(sweep, {"--format", format, "--jobs", jobs}));
        ASSERT_EQ(many.status, 0) << many.err;
        ASSERT_TRUE(many.out == one.out) << format << " --jobs " << jobs;
      }
    }
  }
  // The JSON of many threads is still one document.
  const Outcome json = quillons(with(sweeps[1], {"--format", "json", "--jobs", "7"}));
  EXPECT_EQ(Json::parse(json.out).at("rows").size(), 2001u * 13);
}

// A sweep of many chunks of a megabyte in every format: --jobs 3, 8 and the default (what the
// machine leaves free) write the bytes of --jobs 1.
TEST(SweepRows, TheDefaultJobsAndEightThreadsWriteTheBytesOfOne) {
  const std::vector<std::vector<std::string>> sweeps = {
      {"sweep", "--from", "0.5", "--to", "20000", "--points", "9001", "--length", "33.3m",
       "--connectors", "N,N"},
      {"sweep", "--from", "1", "--to", "10G", "--points", "200001", "--length", "40", "--format",
       "correction", "--cable", "2"},
  };
  for (const std::vector<std::string>& sweep : sweeps) {
    for (const std::string format : {"csv", "json", "ndjson"}) {
      const std::vector<std::string> arguments =
          sweep.back() == "2" ? sweep : with(sweep, {"--format", format});
      const Outcome one = quillons(with(arguments, {"--jobs", "1"}));
      ASSERT_EQ(one.status, 0) << one.err;
      const Outcome byDefault = quillons(arguments);
      ASSERT_EQ(byDefault.status, 0) << byDefault.err;
      ASSERT_TRUE(byDefault.out == one.out) << format << " by default";
      for (const std::string jobs : {"3", "8"}) {
        const Outcome many = quillons(with(arguments, {"--jobs", jobs}));
        ASSERT_EQ(many.status, 0) << many.err;
        ASSERT_TRUE(many.out == one.out) << format << " --jobs " << jobs;
      }
      if (sweep.back() == "2") break;  // a correction table has its own format
    }
  }
}

// The frequencies a sweep by points writes, as the CSV gives them.
std::vector<std::string> writtenFrequencies(const std::vector<std::string>& sweep) {
  const Outcome run = quillons(with(sweep, {"--cables", "1"}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> frequencies;
  const std::vector<std::string> csv = lines(run.out);
  for (std::size_t i = 1; i < csv.size(); ++i) frequencies.push_back(fields(csv[i]).at(0));
  return frequencies;
}

TEST(SweepFrequencies, PointsStartAtFromAndEndAtTo) {
  struct Case {
    std::vector<std::string> sweep;
    std::vector<std::string> written;
  };
  const std::vector<std::string> oneToSix = {"sweep", "--from",   "1G", "--to",
                                             "6G",    "--length", "5"};
  const Case cases[] = {
      {with(oneToSix, {"--points", "1"}), {"1000"}},
      {with(oneToSix, {"--points", "1", "--log"}), {"1000"}},
      {with(oneToSix, {"--points", "2"}), {"1000", "6000"}},
      {with(oneToSix, {"--points", "2", "--log"}), {"1000", "6000"}},
      {with(oneToSix, {"--points", "6"}), {"1000", "2000", "3000", "4000", "5000", "6000"}},
      {{"sweep", "--from", "1", "--to", "10000", "--points", "5", "--log", "--length", "5"},
       {"1", "10", "100", "1000", "10000"}},
      // Thirds keep their 7 digits, the last point is --to itself.
      {{"sweep", "--from", "1", "--to", "2", "--points", "4", "--length", "5"},
       {"1", "1.333333", "1.666667", "2"}},
      {{"sweep", "--from", "0.5", "--to", "0.5", "--points", "3", "--length", "5"},
       {"0.5", "0.5", "0.5"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(writtenFrequencies(c.sweep), c.written) << fmt::format("{}", fmt::join(c.sweep, " "));
}

int significantDigits(std::string text) {
  std::erase(text, '.');
  const auto first = text.find_first_not_of('0');
  const auto last = text.find_last_not_of('0');
  return first == std::string::npos ? 0 : static_cast<int>(last - first + 1);
}

// Every frequency of a sweep by points has at most 7 significant digits, and each of its rows is
// the row that a table asked for at the frequency written gives.
TEST(SweepFrequencies, KeepSevenDigitsAndEachRowIsTheTableOfTheFrequencyWritten) {
  const std::vector<std::vector<std::string>> sweeps = {
      {"sweep", "--from", "0.5", "--to", "20000", "--points", "97", "--log", "--length", "75"},
      {"sweep", "--from", "1", "--to", "6G", "--points", "61", "--log", "--length", "12m",
       "--connectors", "N,SMA", "--cables", "1,4,2"},
      {"sweep", "--from", "3", "--to", "17.7G", "--points", "43", "--length", "3.3ft",
       "--connectors", "N,N"},
  };
  for (const std::vector<std::string>& sweep : sweeps) {
    const Outcome run = quillons(sweep);
    ASSERT_EQ(run.status, 0) << run.err;
    const bool insertionLoss = std::find(sweep.begin(), sweep.end(), "--connectors") != sweep.end();
    std::vector<std::string> rows = lines(run.out);
    rows.erase(rows.begin());
    std::set<std::string> frequencies;
    for (const std::string& row : rows) frequencies.insert(fields(row).at(0));
    EXPECT_GT(frequencies.size(), 40u);
    std::vector<std::string> tableRows;
    for (const std::string& frequency : frequencies) {
      EXPECT_LE(significantDigits(frequency), 7) << frequency;
      const std::size_t length = std::find(sweep.begin(), sweep.end(), "--length") - sweep.begin();
      std::vector<std::string> table = {insertionLoss ? "insertion-loss" : "attenuation",
                                        "--frequency",
                                        frequency,
                                        "--length",
                                        sweep[length + 1],
                                        "--format",
                                        "csv"};
      if (insertionLoss) table = with(table, {"--connectors", sweep[length + 3]});
      const Outcome asked = quillons(table);
      ASSERT_EQ(asked.status, 0) << asked.err;
      for (const std::string& line : lines(asked.out)) tableRows.push_back(line);
    }
    // The table's rows without the fields that only they have (unavailable, after the status,
    // and the insertion loss's breakdown, after the efficiency).
    std::set<std::string> tableByCable;
    for (const std::string& line : tableRows) {
      std::vector<std::string> parts = fields(line);
      if (insertionLoss) {
        parts.resize(11);
        parts.erase(parts.begin() + 6);
      }
      tableByCable.insert(fmt::format("{}", fmt::join(parts, ",")));
    }
    for (const std::string& row : rows) EXPECT_TRUE(tableByCable.contains(row)) << row;
  }
}

// Any value of the range becomes the float of its 7-digit decimal: its shortest form has at most 7
// significant digits and lies within half a unit of the 7th digit of the value.
TEST(SweepFrequencies, RoundToTheFloatOfTheirSevenDigitDecimal) {
  struct Case {
    double mhz;
    const char* written;
  };
  const Case cases[] = {{0.5, "0.5"},         {0.123456789, "0.1234568"}, {9.99999949, "9.999999"},
                        {9.9999996, "10"},    {1234.56749, "1234.567"},   {1234.56751, "1234.568"},
                        {19999.995, "20000"}, {20000, "20000"},           {2.4e3, "2400"}};
  for (const Case& c : cases) EXPECT_EQ(fmt::format("{}", keptDigitsFrequency(c.mhz)), c.written);
  std::mt19937 random(20000);
  for (int i = 0; i < 200000; ++i) {
    const double mhz = 0.5 * std::pow(40000.0, std::uniform_real_distribution(0.0, 1.0)(random));
    const std::string written = fmt::format("{}", keptDigitsFrequency(mhz));
    ASSERT_LE(significantDigits(written), 7) << mhz;
    const double unit = std::pow(10.0, std::floor(std::log10(mhz)) - 6);
    ASSERT_LE(std::fabs(std::stod(written) - mhz), unit / 2 * (1 + 1e-9)) << mhz;
  }
}

TEST(SweepRows, JobsMustBeAWholeNumberFromOne) {
  for (const std::string jobs : {"0", "-2", "many", "1025"}) {
    const Outcome run = quillons(
        {"sweep", "--from", "1", "--to", "10", "--points", "3", "--length", "5", "--jobs", jobs});
    EXPECT_EQ(run.status, 2) << jobs;
    EXPECT_EQ(run.out, "") << jobs;
    EXPECT_NE(run.err.find("--jobs"), std::string::npos) << run.err;
  }
}

// 10^20 ft of cable 1 at 1000 MHz would give a total whose hundredths no whole number of the tool
// holds. The tool refuses such a length before its first row in every output, and its writers of
// shown values still write such a float exactly rather than wrapped round.
TEST(SweepRows, ValuesBeyondWholeHundredthsAreRefusedOrWrittenAsTheFloat) {
  const std::vector<std::string> sweep = {"sweep", "--from",   "1000",
                                          "--to",  "1000",     "--points",
                                          "1",     "--length", "100000000000000000000"};
  const std::vector<std::vector<std::string>> runs = {
      with(sweep, {"--cables", "1"}),
      with(sweep, {"--cables", "1", "--format", "ndjson"}),
      with(sweep, {"--cable", "1", "--format", "correction"}),
      {"attenuation", "--frequency", "1000", "--length", "100000000000000000000", "--format",
       "csv"},
      {"attenuation", "--frequency", "1000", "--length", "100000000000000000000"}};
  for (const std::vector<std::string>& run : runs) {
    const Outcome outcome = quillons(run);
    EXPECT_EQ(outcome.status, 2) << run[0];
    EXPECT_EQ(outcome.out, "") << run[0];
    EXPECT_NE(outcome.err.find("a length must be at most 300000 ft"), std::string::npos)
        << outcome.err;
  }
  const float total = 6000000318157357056.0f;  // 6.00 dB per 100 ft over 10^20 ft
  EXPECT_EQ(hundredthsText(total), "6000000318157357056.00");
  EXPECT_EQ(Json(hundredths(total)).dump(), "6.000000318157357e+18");
}

// The fast writer of shown values against the plain one, over every value below 2,000 and a
// spread of larger and negative ones, each from the hundredths the row holds for it.
TEST(LineWriter, WritesEveryShownValueAsThePlainFormatter) {
  std::vector<float> values;
  for (long long u = 0; u <= 200000; ++u)
    values.push_back(static_cast<float>(static_cast<double>(u) / 100));
  for (float value : {-0.01f, -0.05f, -0.99f, -1.0f, -123.45f, 9999.99f, 10000.0f, 79999.99f,
                      123456789.0f, 9999999999.0f})
    values.push_back(value);
  for (float value : values) {
    const long long units = std::llround(static_cast<double>(value) * 100);
    char text[64];
    LineWriter csv(text);
    csv.hundredths(units);
    ASSERT_EQ(std::string_view(text, csv.end()), hundredthsText(value)) << value;
    LineWriter json(text);
    json.jsonHundredths(units);
    ASSERT_EQ(std::string_view(text, json.end()), Json(hundredths(value)).dump()) << value;
  }
}

// The table of small values against the plain formatter: every value it holds, the values just
// beyond it, and negative ones, which it leaves to the digits; each followed by what comes next.
TEST(LineWriter, WritesTheSmallValuesFromItsTableAsThePlainFormatter) {
  const SmallHundredths small;
  std::vector<long long> units;
  for (long long u = 0; u <= 10100; ++u) units.push_back(u);
  for (long long u : {-1LL, -5LL, -9999LL, -10000LL, 123456LL, 1234567LL}) units.push_back(u);
  for (long long u : units) {
    char text[64];
    LineWriter csv(text);
    csv.hundredths(u, small);
    csv.character(',');
    const float value = static_cast<float>(static_cast<double>(u) / 100);
    ASSERT_EQ(std::string_view(text, csv.end()), hundredthsText(value) + ",") << u;
  }
}

// A correction table: one line a point, whole hertz and the loss the tables show.
TEST(CorrectionTable, HoldsTheInsertionLossOfTheTableAtEveryPoint) {
  const Outcome run =
      quillons({"sweep", "--from", "100", "--to", "2400", "--points", "24", "--length", "50",
                "--connectors", "N,SMA", "--cable", "SQ10P-50", "--format", "correction"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> points = lines(run.out);
  ASSERT_EQ(points.size(), 24u);
  EXPECT_EQ(run.out.find('\n'), run.out.find("\r\n") + 1);  // CRLF, as every CSV of the tool
  const FrequencyList frequencies(FrequencySteps{100, 2400, std::nullopt, 24, false});
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string mhz = fmt::format("{}", frequencies[i]);
    const Outcome table = quillons({"insertion-loss", "--frequency", mhz, "--length", "50",
                                    "--connectors", "N,SMA", "--format", "csv"});
    ASSERT_EQ(table.status, 0) << table.err;
    const std::string row = lines(table.out).at(1);  // cable 1
    // ...,status,unavailable,attenuationPer100,totalAttenuation,insertionLoss,efficiency, and the
    // breakdown's reflectiveLoss,connectorLoss,vswr1,vswr2
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 15u) << row;
    const double hertz = std::stod(mhz) * 1e6;
    EXPECT_EQ(points[i], fmt::format("{},{}", std::llround(hertz), fields[9])) << row;
  }
}

TEST(CorrectionTable, HoldsTheTotalAttenuationWithoutConnectors) {
  const Outcome run = quillons({"sweep", "--from", "0.5", "--to", "960", "--step", "47.95",
                                "--length", "30m", "--cable", "16", "--format", "correction"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> points = lines(run.out);
  ASSERT_EQ(points.size(), 21u);
  for (const std::string& point : points) {
    const std::size_t comma = point.find(',');
    ASSERT_NE(comma, std::string::npos) << point;
    const std::string mhz = fmt::format("{}", std::stod(point.substr(0, comma)) / 1e6);
    const Outcome table =
        quillons({"attenuation", "--frequency", mhz, "--length", "30m", "--format", "json"});
    ASSERT_EQ(table.status, 0) << table.err;
    const Json cable16 = Json::parse(table.out).at("rows").at(15);
    EXPECT_EQ(point.substr(comma + 1),
              fmt::format("{:.2f}", cable16.at("totalAttenuation").get<double>()))
        << point;
  }
  EXPECT_TRUE(points.front().starts_with("500000,")) << points.front();
  EXPECT_EQ(points.back().substr(0, points.back().find(',')), "959500000");
}

TEST(CorrectionTable, FrequenciesAreTheShortestDecimalsInWholeHertz) {
  struct Case {
    const char* mhz;
    const char* hertz;
  };
  // The floats of 2400.001 and 19999.99 are 2400.0009765625 and 19999.990234375: the hertz come
  // from the shortest decimal, not from the float's exact value.
  for (const Case c :
       {Case{"0.5", "500000"}, Case{"2400.25", "2400250000"}, Case{"2400.001", "2400001000"},
        Case{"0.5000005", "500001"}, Case{"1234.567", "1234567000"},
        Case{"19999.99", "19999990000"}, Case{"20000", "20000000000"}}) {
    const Outcome run = quillons({"sweep", "--from", c.mhz, "--to", c.mhz, "--points", "1",
                                  "--length", "10", "--cable", "1", "--format", "correction"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find(',')), c.hertz) << c.mhz;
  }
}

TEST(CorrectionTable, IsRefusedWithoutExactlyOneCableWithLossesAtEveryPoint) {
  const std::vector<std::string> sweep = {"sweep", "--from",   "100",       "--to",
                                          "2400",  "--points", "5",         "--length",
                                          "50",    "--format", "correction"};
  struct Case {
    std::vector<std::string> more;
    std::string message;
  };
  const Case cases[] = {
      {{}, "--format correction takes exactly one --cable"},
      {{"--cable", "1", "--cable", "2"}, "--format correction takes exactly one --cable"},
      {{"--cable", "1-3"}, "--format correction takes exactly one --cable"},
      {{"--cables", "1"}, "--format correction takes exactly one --cable, not --cables"},
      {{"--cable", "16"},
       "--format correction: cable 16 (RA60-50) has no loss above its maximum frequency, 960 MHz"},
      {{"--cable", "2", "--connectors", "SMA,SMA"},
       "--format correction: connectors #1 and #2 (SMA) are not offered on cable 2 (SQ15P-50)"},
      {{"--cable", "SQ15P-50", "--connectors", "N,SMA"},
       "--format correction: connector #2 (SMA) is not offered on cable 2 (SQ15P-50)"},
      {{"--cable", "3", "--connectors", "TNC,N"},
       "--format correction: connector #1 (TNC) is not offered on cable 3 (SQ20P-50)"},
      {{"--cable", "99"}, ""},
  };
  for (const Case& c : cases) {
    const Outcome run = quillons(with(sweep, c.more));
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    if (!c.message.empty()) {
      EXPECT_EQ(run.err, "quillons: " + c.message + "\n");
    }
  }
  const Outcome other = quillons(
      {"sweep", "--from", "1", "--to", "10", "--points", "3", "--length", "5", "--cable", "1"});
  EXPECT_EQ(other.status, 2);
  EXPECT_EQ(
      other.err,
      "quillons: --cable is for --format correction and touchstone; --cables selects a sweep's "
      "cables\n");
}

}  // namespace
}  // namespace quillons
