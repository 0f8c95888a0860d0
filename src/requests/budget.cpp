/*
 * Finds, for each cable of a mode, the longest assembly in feet and in metres that keeps within a
 * limit of loss or efficiency, and writes the answers as JSON, CSV or text. computeBudgets makes
 * one job and gives each cable a BudgetSearch, which changes the length in its own copy and reads
 * the row anew, so a length is judged by the figures the cable set gives for it. Lengths are whole
 * tenths during the search, which makes the steps exact, and become floats only for the
 * calculation and the result. writeBudgets computes no lengths; it formats the CableBudget
 * entries.
 */
#include "requests/budget.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "calc/job_rules.h"
#include "calc/loss.h"
#include "requests/cable_source.h"
#include "requests/job_builder.h"

namespace quillons {
namespace {

using Tenths = long long;  // a length in tenths of its unit

// The upper end of the search, itself included. asLength compares with the same number to tell
// that no limit was met.
Tenths longestTenths(LengthUnit unit) {
  return static_cast<Tenths>(longestLength(unit)) * 10;
}

class BudgetSearch {
 public:
  // The job is taken by value because the search keeps changing its length. The cable set and the
  // budget are held by reference and must outlive the search.
  BudgetSearch(const CableSet& cables, JobSpec job, CalcMode mode, int cable,
               const LossBudget& budget)
      : cables_(cables),
        catalogue_(cables.catalogue()),
        job_(std::move(job)),
        mode_(mode),
        cable_(cable),
        budget_(budget) {}

  // Each call leaves its length and unit in job_, so calls do not depend on the one before. The
  // tenths are divided once, as a double, so 123 gives 12.3 without the error that adding up steps
  // of 0.1 would gather.
  ResultRow rowAt(Tenths length, LengthUnit unit) {
    changeLength(catalogue_, job_, static_cast<float>(static_cast<double>(length) / 10), unit);
    return cables_.row(job_, mode_, cable_);
  }

  // The longest length within the budget. The loss grows with the length inside each length
  // class, but a longer class may have a better VSWR, so each class is searched on its own.
  std::optional<Tenths> longestWithin(LengthUnit unit) {
    std::optional<Tenths> best;
    // The shortest length tried is one tenth of a unit; zero is not a length of the search.
    Tenths classStart = 1;
    while (classStart <= longestTenths(unit)) {
      const int lengthClassHere = classOf(classStart, unit);
      const Tenths classEnd = lastOfClass(classStart, lengthClassHere, unit);
      // A class whose start is over the budget is passed over whole, as longer lengths in it lose
      // more. A later class that starts within it replaces the earlier answer, being longer. If
      // tenths 1 to 100 are one class, allowed up to 80, and the next is allowed from 101 to 120,
      // best is first 80 and then 120.
      if (allowed(classStart, unit)) best = lastAllowed(classStart, classEnd, unit);
      classStart = classEnd + 1;
    }
    return best;
  }

 private:
  // Converts the tenths in the same way as rowAt, so the class belongs to the very length that the
  // row is computed for.
  int classOf(Tenths length, LengthUnit unit) {
    return lengthClass(catalogue_, static_cast<float>(static_cast<double>(length) / 10), unit);
  }
  bool allowed(Tenths length, LengthUnit unit) { return budget_.allows(rowAt(length, unit)); }

  // Finds the end of a class by halving, which needs classes that do not come back as the length
  // grows. If the longest length is still in the class, that is the end; otherwise high starts
  // outside it. With start 1, a class that ends at 4 and a longest length of 9, the middles are 5
  // (outside), 3 and 4 (inside), and low stops at 4.
  Tenths lastOfClass(Tenths start, int lengthClassHere, LengthUnit unit) {
    Tenths low = start, high = longestTenths(unit);
    if (classOf(high, unit) == lengthClassHere) return high;
    while (high - low > 1) {  // classOf(low) is the class, classOf(high) a later one
      const Tenths middle = low + (high - low) / 2;
      (classOf(middle, unit) == lengthClassHere ? low : high) = middle;
    }
    return low;
  }

  // The start must be within the budget, which longestWithin checks before the call. Testing the
  // end first settles a class that fits whole, including one of a single length, and otherwise
  // makes high a length that is not allowed, as the halving needs.
  Tenths lastAllowed(Tenths start, Tenths end, LengthUnit unit) {
    if (allowed(end, unit)) return end;
    Tenths low = start, high = end;
    while (high - low > 1) {  // allowed at low, not at high
      const Tenths middle = low + (high - low) / 2;
      (allowed(middle, unit) ? low : high) = middle;
    }
    return low;
  }

  const CableSet& cables_;
  const Catalogue& catalogue_;
  JobSpec job_;
  CalcMode mode_;
  int cable_;
  const LossBudget& budget_;
};

// An answer equal to the longest length means that the search ran out before the budget did. The
// length is kept beside noLimit, so readers must test noLimit first. No answer leaves the result
// at its defaults.
BudgetLength asLength(std::optional<Tenths> tenths, LengthUnit unit) {
  if (!tenths) return {};
  return {static_cast<float>(static_cast<double>(*tenths) / 10), *tenths == longestTenths(unit)};
}

std::string lengthText(float length) {
  return fmt::format("{:.1f}", length);
}

// A cell of the text and CSV tables: the length, empty or "none" when there is none, or no limit.
std::string cellText(const BudgetLength& length, std::string_view none, std::string_view noLimit) {
  if (length.noLimit) return std::string(noLimit);
  return length.longest ? lengthText(*length.longest) : std::string(none);
}

// The delay of a unit's longest assembly, where it has one.
std::optional<ElectricalLength> phaseOf(const BudgetLength& length, LengthUnit unit,
                                        const UsedVelocityFactor& factor, float frequencyMhz) {
  // With no limit the length is only the bound of the search, so a delay for it would describe no
  // real answer.
  if (!length.longest || length.noLimit) return std::nullopt;
  return electricalLength(delaySeconds(*length.longest, unit, factor.value), frequencyMhz);
}

bool anyPhase(const std::vector<CableBudget>& budgets) {
  return std::any_of(budgets.begin(), budgets.end(),
                     [](const CableBudget& entry) { return entry.velocityFactor.has_value(); });
}

constexpr std::string_view phaseKeys[] = {"delayNs", "electricalLengthDegrees",
                                          "electricalLengthWavelengths"};

// The order must be that of phaseKeys, as the two are paired by index.
std::array<double, 3> phaseValues(const ElectricalLength& phase) {
  return {phase.delayNs, phase.degrees, phase.wavelengths};
}

// The CSV columns of the phase: each name of the tables with the unit of the length it is of.
std::string phaseCsvHead() {
  std::string head = ",velocityFactor,velocityFactorSource";
  // Feet come before metres, as in phaseCsvFields. With the factor and its source this makes eight
  // columns.
  for (std::string_view unit : {"Feet", "Metres"}) {
    for (std::string_view key : phaseKeys) head += fmt::format(",{}{}", key, unit);
  }
  return head;
}

// Writes eight fields with their commas whatever the entry has, so that its line keeps in step
// with phaseCsvHead.
std::string phaseCsvFields(const CableBudget& entry) {
  std::string fields;
  if (entry.velocityFactor) {
    fields += fmt::format(",{},{}", csvNumber(entry.velocityFactor->value),
                          sourceText(entry.velocityFactor->source));
  } else {
    fields += ",,";
  }
  for (const auto& phase : {entry.feetPhase, entry.metresPhase}) {
    for (std::size_t i = 0; i < std::size(phaseKeys); ++i)
      fields += phase ? fmt::format(",{:.2f}", phaseValues(*phase)[i]) : std::string(",");
  }
  return fields;
}

// The values go in as they are, without the two decimals of the CSV and text forms.
nlohmann::ordered_json phaseJson(const ElectricalLength& phase) {
  nlohmann::ordered_json object;
  for (std::size_t i = 0; i < std::size(phaseKeys); ++i)
    object[std::string(phaseKeys[i])] = phaseValues(phase)[i];
  return object;
}

std::string delayCell(const std::optional<ElectricalLength>& phase) {
  return phase ? fmt::format("{:.2f}", phase->delayNs) : std::string();
}

}  // namespace

// A row without values is not allowed, whatever the limits. The limits themselves are still within
// the budget: at most 3 dB lets a loss of exactly 3 pass. When both are set, both must hold.
bool LossBudget::allows(const ResultRow& row) const {
  if (row.status != RowStatus::Values) return false;
  if (maxLossDb && row.insertionLoss > *maxLossDb) return false;
  if (minEfficiencyPercent && row.efficiency < *minEfficiencyPercent) return false;
  return true;
}

std::vector<CableBudget> computeBudgets(const CableSet& cables, float frequencyMhz,
                                        std::optional<std::pair<int, int>> connectors,
                                        const LossBudget& budget,
                                        std::optional<float> velocityFactor) {
  // Without connectors the cable alone is judged, and the row's insertionLoss then stands for the
  // total attenuation.
  const CalcMode mode = connectors ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  // The length of one foot only completes the job; rowAt replaces it before any row is read.
  const JobSpec job =
      checkedJob(cables.catalogue(), Frequency{frequencyMhz, "", FrequencyUnit::MHz},
                 Length{1, LengthUnit::Feet}, connectors);
  std::vector<CableBudget> budgets;
  for (int cable : cables.cablesOf(mode)) {
    BudgetSearch search(cables, job, mode, cable, budget);
    // One tenth of a foot stands for the cable as a whole: its row gives the name and the status,
    // and a cable without values here is not searched, so both its lengths stay empty.
    const ResultRow shortest = search.rowAt(1, LengthUnit::Feet);
    CableBudget entry;
    entry.cable = cable;
    entry.name = std::string(shortest.name);
    entry.status = shortest.status;
    entry.user = cables.isUser(cable);
    if (shortest.status == RowStatus::Values) {
      // Each unit has a search of its own instead of a conversion, so both answers are whole
      // tenths of their unit and stop at that unit's own longest length.
      entry.feet = asLength(search.longestWithin(LengthUnit::Feet), LengthUnit::Feet);
      entry.metres = asLength(search.longestWithin(LengthUnit::Metres), LengthUnit::Metres);
    }
    // The factor is kept even for a cable without a length. phaseOf then gives no delay, but the
    // outputs can still show the factor.
    entry.velocityFactor = velocityFactorOf(cables, cable, velocityFactor);
    if (entry.velocityFactor) {
      entry.feetPhase = phaseOf(entry.feet, LengthUnit::Feet, *entry.velocityFactor, frequencyMhz);
      entry.metresPhase =
          phaseOf(entry.metres, LengthUnit::Metres, *entry.velocityFactor, frequencyMhz);
    }
    budgets.push_back(std::move(entry));
  }
  return budgets;
}

void writeBudgets(std::ostream& out, const std::vector<CableBudget>& budgets,
                  const Frequency& frequency, const LossBudget& budget, Format format,
                  const CableSet& cables) {
  const bool source = showsSource(cables);
  const auto sourceOf = [](const CableBudget& entry) { return entry.user ? "user" : "built-in"; };
  // This runs for all formats, so one of the two limits must be set even where the text is not
  // used. The loss is named when it is there.
  const std::string limit =
      budget.maxLossDb ? fmt::format("at most {} dB insertion loss", *budget.maxLossDb)
                       : fmt::format("at least {} % efficiency", *budget.minEfficiencyPercent);
  if (format == Format::Json) {
    nlohmann::ordered_json document;
    // The number goes through its shortest text because a float widened to double shows its binary
    // error: 0.1 would come out as 0.10000000149011612. The other limits and lengths below are
    // written in the same way.
    document["frequency"] = {{"typed", frequency.typed},
                             {"unit", frequency.unit == FrequencyUnit::GHz ? "GHz" : "MHz"},
                             {"mhz", std::stod(fmt::format("{}", frequency.mhz))}};
    if (budget.maxLossDb) document["maxLoss"] = std::stod(fmt::format("{}", *budget.maxLossDb));
    if (budget.minEfficiencyPercent)
      document["minEfficiency"] = std::stod(fmt::format("{}", *budget.minEfficiencyPercent));
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const CableBudget& entry : budgets) {
      nlohmann::ordered_json row = {{"cable", entry.cable}, {"name", entry.name}};
      if (source) row["source"] = sourceOf(entry);
      row["status"] = statusName(entry.status);
      // Stays null until a unit is put in, which is how the member is left out later. A unit thus
      // has three forms: its own key with a length, an entry in noLimitWithin, or neither when
      // even the shortest length is over the budget.
      nlohmann::ordered_json noLimit;
      for (const auto& [length, unit] :
           {std::pair(entry.feet, LengthUnit::Feet), std::pair(entry.metres, LengthUnit::Metres)}) {
        const char* key = unit == LengthUnit::Metres ? "metres" : "feet";
        if (length.noLimit) {
          noLimit[key] = static_cast<std::int64_t>(longestLength(unit));
        } else if (length.longest) {
          row[key] = std::stod(lengthText(*length.longest));
        }
      }
      if (!noLimit.is_null()) row["noLimitWithin"] = std::move(noLimit);
      if (const auto& factor = entry.velocityFactor) {
        row["velocityFactor"] = jsonNumber(factor->value);
        row["velocityFactorSource"] = sourceText(factor->source);
        if (entry.feetPhase) row["feetPhase"] = phaseJson(*entry.feetPhase);
        if (entry.metresPhase) row["metresPhase"] = phaseJson(*entry.metresPhase);
      }
      rows.push_back(std::move(row));
    }
    document["rows"] = std::move(rows);
    out << document.dump(2) << '\n';
    return;
  }
  if (format == Format::Csv) {
    // One cable with a velocity factor gives the columns to the whole table, so that all lines
    // have as many fields as the heading.
    const bool phase = anyPhase(budgets);
    out << (source ? "cable,name,source,status,feet,metres" : "cable,name,status,feet,metres")
        << (phase ? phaseCsvHead() : "") << "\r\n";
    for (const CableBudget& entry : budgets) {
      out << entry.cable << ',' << csvField(entry.name) << ',';
      if (source) out << sourceOf(entry) << ',';
      // The status and the length cells need no csvField, as they hold no comma or quote; the name
      // may.
      out << statusName(entry.status) << ','
          << cellText(entry.feet, "",
                      fmt::format("no limit within {}", longestLength(LengthUnit::Feet)))
          << ','
          << cellText(entry.metres, "",
                      fmt::format("no limit within {}", longestLength(LengthUnit::Metres)))
          << (phase ? phaseCsvFields(entry) : "") << "\r\n";
    }
    return;
  }
  out << fmt::format("Longest assembly at {}{} with {}\n\n", frequency.typed,
                     unitText(frequency.unit), limit);
  // The names' column is as wide as the built-in names need, or a user cable's longer name.
  std::size_t width = 12;
  for (const CableBudget& entry : budgets) {
    // The three extra places are for the star of a user cable and two blanks before the next
    // column.
    if (entry.user) width = std::max(width, entry.name.size() + 3);
  }
  const bool phase = anyPhase(budgets);
  out << fmt::format("   {:<{}}{:>12}{:>12}", "CABLE TYPE", width, "FEET", "METERS")
      << (phase ? fmt::format("{:>12}{:>12}", "FT DELAY ns", "M DELAY ns") : "") << '\n';
  for (const CableBudget& entry : budgets) {
    std::string lengths;
    // A status without values takes the place of both lengths and of the delays, so such a line
    // ends after its words.
    if (entry.status == RowStatus::FrequencyTooHigh) {
      lengths = "FREQUENCY TOO HIGH";
    } else if (entry.status == RowStatus::ConnectorNotAvailable) {
      lengths = "CONNECTOR NOT AVAILABLE";
    } else if (entry.status == RowStatus::NoConnectorData) {
      lengths = "NO CONNECTOR DATA";
    } else if (entry.feet.noLimit && entry.metres.noLimit) {
      // The sentence is used only when neither unit met a limit. If just one did, the line keeps
      // its columns and the other cell reads "no limit".
      lengths = fmt::format("no limit within {} {} or {} {}", longestLength(LengthUnit::Feet),
                            lengthUnitName(LengthUnit::Feet), longestLength(LengthUnit::Metres),
                            lengthUnitName(LengthUnit::Metres));
    } else {
      lengths = fmt::format("{:>12}{:>12}", cellText(entry.feet, "none", "no limit"),
                            cellText(entry.metres, "none", "no limit"));
      // A missing delay is an empty text padded to the full width, so the metres' delay stays
      // under its heading.
      if (phase)
        lengths +=
            fmt::format("{:>12}{:>12}", delayCell(entry.feetPhase), delayCell(entry.metresPhase));
    }
    // The width is applied after the star is added, so marked and unmarked names end at the same
    // column.
    out << fmt::format("   {:<{}}{}\n", entry.user ? entry.name + "*" : entry.name, width, lengths);
  }
  std::vector<int> listed;
  for (const CableBudget& entry : budgets) listed.push_back(entry.cable);
  if (const std::string note = userCableNote(cables, listed); !note.empty())
    out << '\n' << note << '\n';
}

}  // namespace quillons
