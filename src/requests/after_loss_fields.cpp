/*
 * Turns the figures that follow a loss into CSV fields and JSON members; it rounds and formats
 * them but computes none. For CSV, figureColumnsFor settles once for the whole table which groups
 * of columns stand, figureColumnNames gives their order, and csvFigureFields picks a line's values
 * out by name in that order. Heading and lines therefore agree as long as both are made from the
 * same FigureColumns. The JSON functions write straight into the row and leave out a group that
 * the row does not have.
 */
#include "requests/after_loss_fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "requests/table_output.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// The names here and below are matched as text with the keys that the add...Csv functions write. A
// name changed in one place only leaves its column empty, with no error.
constexpr std::string_view breakdownColumns[] = {"reflectiveLoss", "connectorLoss", "vswr1",
                                                 "vswr2"};
constexpr std::string_view loadColumns[] = {"loadSwr", "totalLossWithLoad", "mismatchLoss",
                                            "inputSwr"};
constexpr std::string_view loadPowerColumns[] = {"powerReflectedWatts", "powerReflectedDbm",
                                                 "powerToLoadWatts", "powerToLoadDbm"};
constexpr std::string_view phaseColumns[] = {"velocityFactor", "velocityFactorSource", "delayNs",
                                             "electricalLengthDegrees",
                                             "electricalLengthWavelengths"};
constexpr std::string_view ratingColumns[] = {"ratedWatts", "overRating"};

// Trailing zeros are kept, so 12.5 becomes "12.50". The parameter is a double, so a double figure
// is not narrowed on its way to the text.
std::string wideHundredths(double value) {
  return fmt::format("{:.2f}", value);
}

std::string watts(double value) {
  return fmt::format("{:.4f}", value);
}

}  // namespace

FigureColumns figureColumnsFor(const CableSet& cables, const std::vector<int>& listed,
                               CalcMode mode, bool powerGiven, const AfterLossRequest& afterLoss) {
  // The choice is made over all the listed cables, not line by line, so one cable with a velocity
  // factor brings the phase columns to the whole table. The load's powers need both a load and a
  // power, and a power alone does not bring them.
  FigureColumns columns;
  columns.breakdown = mode == CalcMode::InsertionLossMode;
  columns.load = afterLoss.load.has_value();
  columns.loadPowers = columns.load && powerGiven;
  columns.phase = anyVelocityFactor(cables, listed, afterLoss.velocityFactor);
  columns.rating = powerGiven && anyRating(cables, listed);
  return columns;
}

std::vector<std::string_view> figureColumnNames(const FigureColumns& columns) {
  std::vector<std::string_view> names;
  // The groups are arrays of different lengths, so the lambda takes them by reference to keep the
  // sizes that std::begin and std::end need. The order of the calls below is the order of the
  // columns.
  const auto add = [&](bool wanted, const auto& group) {
    if (wanted) names.insert(names.end(), std::begin(group), std::end(group));
  };
  add(columns.breakdown, breakdownColumns);
  add(columns.load, loadColumns);
  add(columns.loadPowers, loadPowerColumns);
  add(columns.phase, phaseColumns);
  add(columns.rating, ratingColumns);
  return names;
}

void addBreakdownCsv(CsvValues& values, const LossBreakdown& breakdown) {
  values.insert(values.end(), {{"reflectiveLoss", hundredthsText(breakdown.reflectiveLoss)},
                               {"connectorLoss", hundredthsText(breakdown.connectorLoss)},
                               {"vswr1", csvNumber(breakdown.vswr1)},
                               {"vswr2", csvNumber(breakdown.vswr2)}});
}

void addLoadCsv(CsvValues& values, const LoadFigures& figures) {
  const LoadMismatch& mismatch = figures.mismatch;
  values.insert(values.end(), {{"loadSwr", hundredthsText(mismatch.loadSwr)},
                               {"totalLossWithLoad", hundredthsText(mismatch.totalLossWithLoad)},
                               {"mismatchLoss", hundredthsText(mismatch.mismatchLoss)},
                               {"inputSwr", hundredthsText(mismatch.inputSwr)}});
  // The powers are there only when a power was fed in. Their level in dBm may still be missing for
  // the reflected part, as zero watts has no finite dBm; that field stays empty while the watts
  // are written.
  if (const auto& powers = figures.powers) {
    values.insert(
        values.end(),
        {{"powerReflectedWatts", watts(powers->reflectedWatts)},
         {"powerReflectedDbm", powers->reflectedDbm ? wideHundredths(*powers->reflectedDbm) : ""},
         {"powerToLoadWatts", watts(powers->toLoadWatts)},
         {"powerToLoadDbm", wideHundredths(powers->toLoadDbm)}});
  }
}

void addCableCsv(CsvValues& values, const CableFigures& figures) {
  // The electrical length is read on the strength of the velocity factor alone, so whoever fills
  // CableFigures must set the two together.
  if (const auto& factor = figures.velocityFactor) {
    values.insert(
        values.end(),
        {{"velocityFactor", csvNumber(factor->value)},
         {"velocityFactorSource", std::string(sourceText(factor->source))},
         {"delayNs", wideHundredths(figures.electricalLength->delayNs)},
         {"electricalLengthDegrees", wideHundredths(figures.electricalLength->degrees)},
         {"electricalLengthWavelengths", wideHundredths(figures.electricalLength->wavelengths)}});
  }
  if (const auto& rating = figures.rating) {
    // overRating has three values in CSV: "true", "false", and "not-covered" for a frequency that
    // the rating does not reach.
    values.insert(values.end(),
                  {{"ratedWatts", rating->ratedWatts ? wideHundredths(*rating->ratedWatts) : ""},
                   {"overRating", rating->state == RatingState::NotCovered ? "not-covered"
                                  : rating->state == RatingState::Over     ? "true"
                                                                           : "false"}});
  }
}

// The order in which the groups are added does not matter here, as csvFigureFields looks the
// values up by name.
CsvValues csvValuesOf(const RowAfterLoss& figures) {
  CsvValues values;
  if (figures.breakdown) addBreakdownCsv(values, *figures.breakdown);
  if (figures.load) addLoadCsv(values, *figures.load);
  addCableCsv(values, figures.cable);
  return values;
}

// A value whose column is not asked for is dropped, and a column without a value gives just its
// comma. With the breakdown and load groups standing and a line that has only the breakdown, the
// result is four filled fields followed by ",,,,". Values go in without quoting, so they must hold
// no comma or quote.
std::string csvFigureFields(const FigureColumns& columns, const CsvValues& values) {
  std::string fields;
  for (std::string_view column : figureColumnNames(columns)) {
    fields += ',';
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const auto& value) { return value.first == column; });
    if (found != values.end()) fields += found->second;
  }
  return fields;
}

void addBreakdownJson(Json& row, const LossBreakdown& breakdown) {
  row["reflectiveLoss"] = hundredths(breakdown.reflectiveLoss);
  row["connectorLoss"] = hundredths(breakdown.connectorLoss);
  // Two numbers in braces make a JSON array, so both ends share one member, end 1 first, where CSV
  // has the columns vswr1 and vswr2.
  row["vswr"] = {jsonNumber(breakdown.vswr1), jsonNumber(breakdown.vswr2)};
}

void addLoadJson(Json& row, const LoadFigures& figures) {
  const LoadMismatch& mismatch = figures.mismatch;
  row["loadSwr"] = hundredths(mismatch.loadSwr);
  row["totalLossWithLoad"] = hundredths(mismatch.totalLossWithLoad);
  row["mismatchLoss"] = hundredths(mismatch.mismatchLoss);
  row["inputSwr"] = hundredths(mismatch.inputSwr);
  if (const auto& powers = figures.powers) {
    row["powerReflectedWatts"] = powers->reflectedWatts;
    // The key is kept with null when there is no dBm value, so a reader finds the same members in
    // each row with powers. Both branches are wrapped in Json because the conditional needs one
    // common type.
    row["powerReflectedDbm"] = powers->reflectedDbm ? Json(*powers->reflectedDbm) : Json(nullptr);
    row["powerToLoadWatts"] = powers->toLoadWatts;
    row["powerToLoadDbm"] = powers->toLoadDbm;
  }
}

void addCableJson(Json& row, const CableFigures& figures) {
  if (const auto& factor = figures.velocityFactor) {
    row["velocityFactor"] = jsonNumber(factor->value);
    row["velocityFactorSource"] = sourceText(factor->source);
    row["delayNs"] = figures.electricalLength->delayNs;
    row["electricalLengthDegrees"] = figures.electricalLength->degrees;
    row["electricalLengthWavelengths"] = figures.electricalLength->wavelengths;
  }
  if (const auto& rating = figures.rating) {
    // Outside the rating's points both members are null, where CSV writes a word. The rated watts
    // are read without a check of their own, so the Within and Over states must come with a value.
    const bool covered = rating->state != RatingState::NotCovered;
    row["ratedWatts"] = covered ? Json(*rating->ratedWatts) : Json(nullptr);
    row["overRating"] = covered ? Json(rating->state == RatingState::Over) : Json(nullptr);
  }
}

// ordered_json keeps the order of insertion, so the order of these calls is the order of the
// members in the output.
void addRowAfterLossJson(Json& row, const RowAfterLoss& figures) {
  if (figures.breakdown) addBreakdownJson(row, *figures.breakdown);
  if (figures.load) addLoadJson(row, *figures.load);
  addCableJson(row, figures.cable);
}

std::string swrText(float swr) {
  return hundredthsText(swr) + ":1";
}

// With no default case, a compiler can warn when a state is added and not named here. The return
// after the switch serves a value outside the enumerators.
std::string_view ratingStateName(RatingState state) {
  switch (state) {
    case RatingState::Within:
      return "within";
    case RatingState::Over:
      return "over";
    case RatingState::NotCovered:
      return "not-covered";
  }
  return "within";
}

}  // namespace quillons
