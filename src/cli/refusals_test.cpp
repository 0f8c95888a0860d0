// What quillons refuses, in what words, and the edge values it still takes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "requests/inputs.h"
#include "requests/job_builder.h"
#include "testing/test_job.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

// Extraction skips runs of blanks, so an empty line gives an empty vector, which is how the
// NoCommand case starts the tool without arguments. There is no quoting: "--frequency 2.4 GHz"
// becomes three arguments, as the unit-as-a-word cases need, and an argument with a blank inside
// cannot be written in these tables.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The message is a std::string, unlike the other two members, because the text for a missing
// command is put together at run time. The name ends up in the test's name, so it has to be unique
// in its table and made of letters and digits.
struct Refusal {
  const char* name;
  const char* arguments;  // split at blanks
  std::string message;    // the whole of stderr, without its line end
};

// Must stay above the table: objects at namespace scope in one source file are initialised from
// top to bottom, and the first two rows copy this string. The command names come from
// commandNamesText(), so a new command changes the expected text without an edit here.
const std::string noCommand =
    "quillons: give a command: " + commandNamesText() + " (quillons --help tells what each does)";

const Refusal refusals[] = {
    {"NoCommand", "", noCommand},
    {"OptionsWithoutCommand", "--format json", noCommand},
    {"FrequencyUnitAsAWord", "attenuation --frequency 2.4 GHz --length 5",
     "quillons: write the unit right after the number, without a blank: --frequency 2.4GHz"},
    {"LengthUnitAsAWord", "attenuation --frequency 100 --length 50 ft",
     "quillons: write the unit right after the number, without a blank: --length 50ft"},
    {"LengthUnitAsAWordAfterEquals", "attenuation --frequency 100 --length=30 m",
     "quillons: write the unit right after the number, without a blank: --length 30m"},
    {"LossUnitAsAWord", "budget --frequency 100 --max-loss 3 dB",
     "quillons: write the unit right after the number, without a blank: --max-loss 3dB"},
    {"NegativeLength", "attenuation --frequency 100 --length -5",
     "quillons: CABLE LENGTH MUST BE ABOVE 0 (not -5)"},
    {"ZeroLength", "attenuation --frequency 100 --length 0",
     "quillons: CABLE LENGTH MUST BE ABOVE 0"},
    {"LengthOfTenToTheTwenty", "attenuation --frequency 100 --length 100000000000000000000",
     "quillons: a length must be at most 300000 ft, where every total keeps all its digits (not "
     "100000000000000000000)"},
    {"LengthOfTenToTheSeventeen", "sweep --from 100 --to 200 --step 50 --length 100000000000000000",
     "quillons: a length must be at most 300000 ft, where every total keeps all its digits (not "
     "100000000000000000)"},
    {"LengthJustOverTheFeetLimit", "attenuation --frequency 100 --length 300000.1ft",
     "quillons: a length must be at most 300000 ft, where every total keeps all its digits (not "
     "300000.1ft)"},
    {"LengthJustOverTheMetreLimit", "attenuation --frequency 100 --length 91500.1m",
     "quillons: a length must be at most 91500 m, where every total keeps all its digits (not "
     "91500.1m)"},
    {"LengthWithEightDigits", "attenuation --frequency 100 --length 12345.678",
     "quillons: --length 12345.678 has more than the 7 significant digits a value keeps"},
    {"FrequencyWithEightDigits", "attenuation --frequency 2400.0001 --length 5",
     "quillons: --frequency 2400.0001 has more than the 7 significant digits a value keeps"},
    {"NegativeFrequency", "attenuation --frequency -5 --length 5",
     "quillons: SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz (not -5)"},
    {"FrequencyFarBeyondAFloat",
     "attenuation --frequency 1000000000000000000000000000000000000000000 --length 5",
     "quillons: SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz (not "
     "1000000000000000000000000000000000000000000)"},
    {"StepInfinite", "sweep --from 1 --to 10 --step inf --length 5",
     "quillons: unreadable step \"inf\" for --step (write 10, 10MHz or 0.01GHz, as for --from)"},
    {"StepNotANumber", "sweep --from 1 --to 10 --step nan --length 5",
     "quillons: unreadable step \"nan\" for --step (write 10, 10MHz or 0.01GHz, as for --from)"},
    {"StepWithExponent", "sweep --from 1 --to 10 --step 1e-300 --length 5",
     "quillons: unreadable step \"1e-300\" for --step (write 10, 10MHz or 0.01GHz, as for --from)"},
    {"StepNegative", "sweep --from 1 --to 10 --step -1 --length 5",
     "quillons: --step must be above 0 and at most 20000 MHz (not -1)"},
    {"StepZero", "sweep --from 1 --to 10 --step 0MHz --length 5",
     "quillons: --step must be above 0 and at most 20000 MHz (not 0MHz)"},
    {"StepAboveTheRange", "sweep --from 1 --to 10 --step 20.001G --length 5",
     "quillons: --step must be above 0 and at most 20000 MHz (not 20.001G)"},
    {"StepFinerThanAFrequencyKeeps", "sweep --from 1 --to 20000 --step 0.001 --length 5",
     "quillons: steps of 0.001 MHz from 1 MHz to 20000 MHz give frequencies of more than the 7 "
     "significant digits a value keeps"},
    {"StartFinerThanTheFrequenciesKeep", "sweep --from 1.2345 --to 20000 --step 100 --length 5",
     "quillons: steps of 100 MHz from 1.2345 MHz to 20000 MHz give frequencies of more than the 7 "
     "significant digits a value keeps"},
    {"StepAndPoints", "sweep --from 1 --to 10 --step 2 --points 3 --length 5",
     "quillons: give --step or --points, not both"},
    {"LogWithoutPoints", "sweep --from 1 --to 10 --step 2 --log --length 5",
     "quillons: --log needs --points"},
    {"PointsWithExponent", "sweep --from 1 --to 10 --points 1e3 --length 5",
     "quillons: --points takes a whole number from 1 to 100000000 (not \"1e3\")"},
    {"PointsNone", "sweep --from 1 --to 10 --points 0 --length 5",
     "quillons: --points takes a whole number from 1 to 100000000 (not \"0\")"},
    {"OptionWithoutValue", "attenuation --length 5 --frequency",
     "quillons: --frequency needs a value (quillons attenuation --help lists its options)"},
    {"OptionGivenTwice", "attenuation --frequency 1 --frequency 2 --length 5",
     "quillons: --frequency is given more than once"},
    {"RequiredOptionMissing", "attenuation --length 5",
     "quillons: attenuation needs --frequency (quillons attenuation --help lists its options)"},
    {"UnknownOptionBeforeAMissingOne", "attenuation --bogus",
     "quillons: unknown option \"--bogus\" for attenuation (quillons attenuation --help lists its "
     "options)"},
    {"UnexpectedArgument", "cables extra",
     "quillons: unexpected argument \"extra\" for cables (quillons cables --help lists its "
     "options)"},
    {"UnknownFormat", "attenuation --frequency 1 --length 1 --format xml",
     "quillons: --format takes text, csv or json (not \"xml\")"},
    {"LossBudgetInfinite", "budget --frequency 100 --max-loss inf",
     "quillons: unreadable loss budget \"inf\" for --max-loss (write 3 or 3dB)"},
    {"LossBudgetInHex", "budget --frequency 100 --max-loss 0x10",
     "quillons: unreadable loss budget \"0x10\" for --max-loss (write 3 or 3dB)"},
    {"LossBudgetZero", "budget --frequency 100 --max-loss 0",
     "quillons: --max-loss must be above 0 dB and at most 100000 dB, the most a loss can be (not "
     "0)"},
    {"LossBudgetNegative", "budget --frequency 100 --max-loss -3",
     "quillons: --max-loss must be above 0 dB and at most 100000 dB, the most a loss can be (not "
     "-3)"},
    {"LossBudgetAboveAnyLoss", "budget --frequency 100 --max-loss 100000.1",
     "quillons: --max-loss must be above 0 dB and at most 100000 dB, the most a loss can be (not "
     "100000.1)"},
    {"EfficiencyAbove100", "budget --frequency 100 --min-efficiency 100.01",
     "quillons: --min-efficiency must be from 0 to 100 % (not 100.01)"},
    {"EfficiencyNegative", "budget --frequency 100 --min-efficiency -1%",
     "quillons: --min-efficiency must be from 0 to 100 % (not -1%)"},
    {"BothBudgets", "budget --frequency 100 --max-loss 3 --min-efficiency 3",
     "quillons: give --max-loss or --min-efficiency, not both"},
    {"BothLoads",
     "insertion-loss --frequency 2400 --length 50 --connectors N,N --load-swr 1.5 "
     "--load-return-loss 14",
     "quillons: --load-swr and --load-return-loss give the same load twice: give one of them"},
    {"PowerInMegawattsOrMilliwatts", "attenuation --frequency 100 --length 5 --power 1MW",
     "quillons: unreadable power \"1MW\" (write 100, 100W, 250mW, 1.5kW or 50dBm; a bare number "
     "is watts)"},
    {"PowerZero", "attenuation --frequency 100 --length 5 --power 0W",
     "quillons: --power must be from 0.1mW (-10dBm) to below 100GW (140dBm) (not 0W)"},
    {"PowerBelowTheLeast", "attenuation --frequency 100 --length 5 --power -10.01dBm",
     "quillons: --power must be from 0.1mW (-10dBm) to below 100GW (140dBm) (not -10.01dBm)"},
    {"PowerAtTheTop", "attenuation --frequency 100 --length 5 --power 100000000kW",
     "quillons: --power must be from 0.1mW (-10dBm) to below 100GW (140dBm) (not 100000000kW)"},
    {"ConnectorAboveItsEnforcedLimit",
     "insertion-loss --frequency 12100 --length 5 --connectors N,TNC",
     "quillons: SELECTED FREQUENCY TOO HIGH FOR TNC: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 12000 "
     "MHz"},
};

// The test output names each case, never its bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

// Has no state or set-up of its own; it only ties the parameter type to the suite, so each row
// runs as a test by itself and one failure does not hide the next.
class QuillonsRefuses : public testing::TestWithParam<Refusal> {};

// Compares both streams whole instead of searching them. Output begun before the refusal, a second
// line on stderr or a changed word therefore fails, and a deliberate change of wording has to be
// made in the table too.
TEST_P(QuillonsRefuses, WithOneSentenceOnStderrAndStatus2) {
  const Refusal& refusal = GetParam();
  const Outcome run = quillons(words(refusal.arguments));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, refusal.message + "\n");
}

// Without the naming function the cases would be numbered, and a row put in the middle would
// rename those after it. With it a case can be picked by name, as in
// Refusals/QuillonsRefuses.WithOneSentenceOnStderrAndStatus2/ZeroLength.
INSTANTIATE_TEST_SUITE_P(Refusals, QuillonsRefuses, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal>& refused) {
                           return std::string(refused.param.name);
                         });

// Holds a fragment where Refusal holds the whole text, because a successful run prints rows for
// other cables and columns that the case is not about.
struct Accepted {
  const char* name;
  const char* arguments;
  const char* shown;  // a part of stdout
};

// The figures can be followed by hand. At 33.30 dB per 100 ft, 300000 ft lose 99900.00 dB; 100 W
// is 50 dBm, so -99850.00 dBm is left. 1.5kW is 1500 W or 61.76 dBm, and both -10dBm and 0.1mW are
// 0.0001 W. Fragments of a sweep start with a line end, so that 1000.3 has to be the whole
// frequency and not the tail of a longer number.
const Accepted accepted[] = {
    {"LengthAtTheFeetLimit",
     "attenuation --frequency 20000 --length 300000 --format csv --power 100W",
     "20000,300000,ft,1,SQ10-50,ok,33.30,99900.00,0.00,0.0000,-99850.00"},
    {"LengthAtTheMetreLimit", "attenuation --frequency 20000 --length 91500m --format csv",
     "1,SQ10-50,ok,109.26,99970.42,0.00"},
    {"LengthWithSevenDigits", "attenuation --frequency 100 --length 12345.67 --format json",
     "\"value\": 12345.67"},
    {"LengthWithTrailingZeros", "attenuation --frequency 100 --length 50.0000000",
     "Attenuation at 100 MHz, 50 Ft"},
    {"FrequencyWithSevenDigits", "attenuation --frequency 1234.567 --length 5 --format json",
     "\"mhz\": 1234.567"},
    {"StepsToTheHundredthAt20000MHz",
     "sweep --from 19999.97 --to 20000 --step 0.01 --length 1 --cables 1",
     "\r\n19999.97,1,ft,1,SQ10-50,ok,33.30,0.33,92.68\r\n19999.98,1,ft,1,SQ10-50,ok,33.30,0.33,"
     "92.68\r\n19999.99,1,ft,1,SQ10-50,ok,33.30,0.33,92.68\r\n20000,1,ft,1,"},
    {"StepInGigahertz", "sweep --from 1000 --to 2000 --step 0.5G --length 1 --cables 1",
     "\r\n1000,1,ft,1,SQ10-50,ok,6.00,0.06,98.63\r\n1500,1,ft,1,SQ10-50,ok,7.47,0.07,98.40\r\n"
     "2000,1,ft,1,"},
    {"StepInMegahertzWithItsUnit",
     "sweep --from 1000 --to 1000.3 --step 0.1MHz --length 1 "
     "--cables 1",
     "\r\n1000.3,1,ft,1,SQ10-50,"},
    {"NoEfficiencyAtAll", "budget --frequency 100 --min-efficiency 0",
     "   SQ10-50     no limit within 300000 ft or 91500 m\n"},
    {"WholeEfficiency", "budget --frequency 100 --min-efficiency 100% --format csv",
     "1,SQ10-50,ok,0.2,\r\n"},
    {"LossBudgetOfAnyLoss", "budget --frequency 100 --max-loss 100000dB --format csv",
     "1,SQ10-50,ok,no limit within 300000,no limit within 91500\r\n"},
    {"PowerInKilowatts", "attenuation --frequency 100 --length 5 --power 1.5kW",
     "POWER OUT for 1500 W in (61.76 dBm)"},
    {"PowerAtTheLeast", "attenuation --frequency 100 --length 5 --power -10dBm --format json",
     "\"watts\": 0.0001"},
    {"PowerInMilliwatts", "attenuation --frequency 100 --length 5 --power 0.1mW --format json",
     "\"watts\": 0.0001"},
    {"PowerJustBelowTheTop", "attenuation --frequency 100 --length 5 --power 99999990000W",
     "POWER OUT for 99999990000 W in (140.00 dBm)"},
};

// GoogleTest finds this through the parameter's type, so it has to stay in the namespace of
// Accepted. The bytes it would print otherwise are three pointers, which say nothing about the
// case and can differ from run to run.
void PrintTo(const Accepted& edge, std::ostream* out) {
  *out << edge.name;
}

// A second fixture is needed because a parameterised suite takes one parameter type.
class QuillonsAccepts : public testing::TestWithParam<Accepted> {};

// An accepted run has to be silent on stderr as well, so a value that is taken with a warning
// fails here.
TEST_P(QuillonsAccepts, AndShowsEveryNumberExactly) {
  const Accepted& edge = GetParam();
  const Outcome run = quillons(words(edge.arguments));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // On failure only the first 600 characters are printed, enough for the heading and some rows
  // without flooding the log.
  EXPECT_NE(run.out.find(edge.shown), std::string::npos) << run.out.substr(0, 600);
  // These are the traces of a number gone wrong: not a number, infinity, an exponent, or the
  // leading digits shared by the largest and smallest 64-bit integers, which an overflowing
  // conversion can leave. The whole of stdout is searched, so a new case whose output holds a word
  // like "info" or "one-way" would fail too.
  for (const char* notANumber : {"nan", "inf", "e+", "e-", "9223372036854775"})
    EXPECT_EQ(run.out.find(notANumber), std::string::npos) << notANumber;
}

// The same naming rule as for the refusals: names are unique within this table, though the two
// tables may share one, since the suites differ.
INSTANTIATE_TEST_SUITE_P(EdgeValues, QuillonsAccepts, testing::ValuesIn(accepted),
                         [](const testing::TestParamInfo<Accepted>& edge) {
                           return std::string(edge.param.name);
                         });

// The length limits are where the worst cable's totals reach the seven digits: every row of every
// cable at its highest frequency stays below largestExactResult, and 1 % more would not.
TEST(LengthLimits, KeepEveryResultWithinSevenDigits) {
  const Catalogue& catalogue = builtInCatalogue();
  for (LengthUnit unit : {LengthUnit::Feet, LengthUnit::Metres}) {
    // Starts again for each unit, so that the feet limit and the metre limit are each shown to be
    // tight by their own worst cable.
    float worst = 0;
    for (int cable = 1; cable <= CableCatalogue::cableCount; ++cable) {
      // The tool takes no frequency above 20000 MHz, so a cable rated higher is tried at that end
      // of the range and not at its own rating.
      const float rated = std::min(catalogue.cables.cable(cable).maxFrequency, 20000.0f);
      for (CalcMode mode : {CalcMode::AttenuationMode, CalcMode::InsertionLossMode}) {
        // Cables numbered above vswrGroupCount have no VSWR data, so there is no insertion loss to
        // compute for them; their attenuation has been checked in the mode before.
        if (mode == CalcMode::InsertionLossMode && cable > Catalogue::vswrGroupCount) continue;
        const JobSpec job = makeJob(catalogue, rated, longestLength(unit), unit, 1, 1);
        const ResultRow row = computeResultRow(catalogue, job, mode, cable);
        // The comparisons below mean something only for a row that holds values, so any other
        // status ends the test here instead of letting them pass on unset figures.
        ASSERT_EQ(row.status, RowStatus::Values) << cable;
        EXPECT_LT(row.totalAttenuation, largestExactResult) << cable;
        EXPECT_LT(row.insertionLoss, largestExactResult) << cable;
        worst = std::max(worst, row.insertionLoss);
      }
    }
    // Guards the other side: a length limit set needlessly low fails here. Cable 1 at 91500 m and
    // 20000 MHz totals 99970.42 dB, and 1 % more would be about 100970 dB, a figure with eight
    // digits once its two decimals are shown.
    EXPECT_GT(worst * 1.01f, largestExactResult);
  }
}

// The budget is chosen to fall between the losses at the two length limits, so one row has to
// carry a figure in one unit and a missing limit in the other. The figure is not written down here
// but checked by sending it back through the attenuation command.
TEST(BudgetSearch, ReportsNoLimitInEachUnitOnItsOwn) {
  // At 20000 MHz cable 1 keeps 99950 dB at 300000 ft (99900 dB) but not at 91500 m (99970.42 dB);
  // without connectors its insertion loss is its total attenuation.
  const Outcome run =
      quillons({"budget", "--frequency", "20000", "--max-loss", "99950", "--format", "json"});
  // Stops before the parse, which would throw on an empty stdout and hide the message from stderr.
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json row = nlohmann::json::parse(run.out).at("rows").at(0);
  // Compares the whole object, so a metres entry beside the feet one would fail as well.
  EXPECT_EQ(row.at("noLimitWithin"), nlohmann::json::parse(R"({"feet": 300000})"));
  EXPECT_FALSE(row.contains("feet"));
  const double metres = row.at("metres");
  // Asks the tool for the loss at a length in metres, written with one decimal like the budget's
  // own answer, and reads the first row, which is cable 1.
  auto lossAt = [](double length) -> double {
    const Outcome table = quillons({"attenuation", "--frequency", "20000", "--length",
                                    fmt::format("{:.1f}m", length), "--format", "json"});
    return nlohmann::json::parse(table.out).at("rows").at(0).at("totalAttenuation");
  };
  // Together the two lines say that the answer is the longest length in steps of 0.1 m: it keeps
  // the budget, and one step more breaks it. At roughly 1.0926 dB a metre, 99950 dB is used up
  // near 91481.3 m, and a step adds about 0.11 dB, enough to show in two decimals.
  EXPECT_LE(lossAt(metres), 99950);
  EXPECT_GT(lossAt(metres + 0.1), 99950);

  // The text table has to make the same distinction in its two columns: words under feet, the
  // figure with one decimal under metres.
  const Outcome text = quillons({"budget", "--frequency", "20000", "--max-loss", "99950"});
  EXPECT_NE(text.out.find("   SQ10-50         no limit     " + fmt::format("{:.1f}", metres)),
            std::string::npos)
      << text.out;
  // Every length keeps an efficiency of at least 0 %, so here both units run into their length
  // limits and noLimitWithin has to name the two of them.
  const nlohmann::json unlimited = nlohmann::json::parse(
      quillons({"budget", "--frequency", "100", "--min-efficiency", "0", "--format", "json"}).out);
  for (const auto& entry : unlimited.at("rows")) {
    EXPECT_EQ(entry.at("noLimitWithin"),
              nlohmann::json::parse(R"({"feet": 300000, "metres": 91500})"));
  }
}

// Holds the listing against two sources: the catalogue for what is printed, and the calculator
// itself for whether the printed limit is the one applied.
TEST(ConnectorListing, ShowsTheLimitThatIsEnforcedAndTheRatingTextOnlyUnderItsLabel) {
  const Catalogue& catalogue = builtInCatalogue();
  const nlohmann::json json =
      nlohmann::json::parse(quillons({"connectors", "--format", "json"}).out);
  const std::string text = quillons({"connectors"}).out;
  EXPECT_NE(text.find(" No.  CONNECTOR   MAX MHz   CATALOGUE RATING TEXT\n"), std::string::npos);
  EXPECT_NE(text.find("   1  TYPE N        20000   \"20,400\"\n"), std::string::npos) << text;
  for (int c = 1; c <= Catalogue::connectorCount; ++c) {
    const ConnectorType& type = catalogue.connectors[static_cast<std::size_t>(c)];
    // Connector numbers start at 1 and index the catalogue directly, while the JSON array starts
    // at 0, hence the shift by one.
    const nlohmann::json& entry = json.at("connectors").at(static_cast<std::size_t>(c - 1));
    EXPECT_EQ(entry.at("maxFrequencyMhz"), type.maxFrequency) << c;
    EXPECT_EQ(entry.at("catalogueRatingText"), type.maxFrequencyText) << c;
    // The catalogue's own field name must not show up as a key; readers find that text under
    // catalogueRatingText.
    EXPECT_FALSE(entry.contains("maxFrequencyText")) << c;
    // The listed limit is the one the calculator enforces: taken at it, refused just above it.
    if (type.maxFrequency >= 20000) continue;
    // Connectors rated 20000 MHz or more have been skipped, since a frequency above their limit is
    // outside the tool's whole range and would not test the connector. Using the same connector at
    // both ends leaves no doubt whose limit decides.
    const std::string pair = std::to_string(c) + "," + std::to_string(c);
    const std::string limit = fmt::format("{}", type.maxFrequency);
    EXPECT_EQ(
        quillons({"insertion-loss", "--frequency", limit, "--length", "5", "--connectors", pair})
            .status,
        0)
        << c;
    // The half megahertz is added as text, so 12000 becomes 12000.5 without any rounding. This
    // relies on the limits being whole numbers that print without a decimal point.
    const Outcome above = quillons(
        {"insertion-loss", "--frequency", limit + ".5", "--length", "5", "--connectors", pair});
    EXPECT_EQ(above.status, 2) << c;
    // The refusal has to name the very number the listing shows, as in "IS 12000 MHz" for TNC.
    EXPECT_NE(above.err.find("IS " + limit + " MHz"), std::string::npos) << above.err;
  }
}

}  // namespace
}  // namespace quillons
