#pragma once

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"
#include "requests/after_loss.h"
#include "requests/inputs.h"
#include "requests/table_output.h"

namespace quillons {

// The most a row may lose: a shown insertion loss, or a shown efficiency it must reach.
struct LossBudget {
  std::optional<float> maxLossDb;
  std::optional<float> minEfficiencyPercent;
  bool allows(const ResultRow& row) const;
};

// The longest assembly within a budget in one unit, to 0.1 of it: none when not even 0.1 keeps
// the budget, and no limit when the longest length the tool takes still keeps it.
struct BudgetLength {
  std::optional<float> longest;
  bool noLimit = false;
};

struct CableBudget {
  int cable = 0;
  std::string name;
  RowStatus status = RowStatus::Values;  // of the shortest assembly
  BudgetLength feet;
  BudgetLength metres;
  bool user = false;  // one of the user's own cables
  // With a velocity factor (the cable's own or the one asked for), the delay and electrical
  // length at the budget's frequency of each unit's longest assembly; none where that unit has
  // no longest one (none within the budget, or no limit).
  std::optional<UsedVelocityFactor> velocityFactor;
  std::optional<ElectricalLength> feetPhase;
  std::optional<ElectricalLength> metresPhase;
};

// For each cable of the mode, the longest assembly up to longestLength whose row, computed as the
// screens compute it, stays within the budget, with its delay where there is a velocity factor.
std::vector<CableBudget> computeBudgets(const CableSet& cables, float frequencyMhz,
                                        std::optional<std::pair<int, int>> connectors,
                                        const LossBudget& budget,
                                        std::optional<float> velocityFactor = std::nullopt);

// With a user catalogue every CSV line and JSON row says its source and the text marks the
// user's cables.
void writeBudgets(std::ostream& out, const std::vector<CableBudget>& budgets,
                  const Frequency& frequency, const LossBudget& budget, Format format,
                  const CableSet& cables);

}  // namespace quillons
