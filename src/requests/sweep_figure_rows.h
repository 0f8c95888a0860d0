#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "calc/job.h"
#include "calc/result_row.h"
#include "requests/after_loss_fields.h"
#include "requests/sweep_rows.h"

namespace quillons {

// A sweep's rows as they were, with nothing after their loss: every call compiles to nothing, so
// that the rows cost what they always cost.
struct NoSweepFigures {
  static constexpr bool any = false;
  explicit NoSweepFigures(const SweepJob&) {}
  std::string csvHead() const { return {}; }
  std::string csvEmpty() const { return {}; }
  void jsonHead(nlohmann::ordered_json&) const {}
  void frequency(float) {}
};

// The fields a table writes after its loss, for a sweep's rows: the power out, the breakdown in
// insertion-loss mode, the load, the phase and the rating, with the tables' names, order and
// digits, computed by the tables' own functions at each row's frequency.
class SweepFigureFields {
 public:
  static constexpr bool any = true;
  enum class JsonLayout { Document, Line };

  explicit SweepFigureFields(const SweepJob& sweep);
  // The columns after efficiency, each with the comma before it.
  std::string csvHead() const;
  // The same columns empty, for a line without values.
  std::string csvEmpty() const;
  // What the tables' JSON says once for the whole job: the power in and the load's return loss.
  void jsonHead(nlohmann::ordered_json& head) const;
  void frequency(float mhz) { job_.frequencyMhz = mhz; }
  // The fields of a row with values, each with the separator before it; valid until the next
  // call.
  std::string_view csv(const ResultRow& row);
  std::string_view json(const ResultRow& row, JsonLayout layout);

 private:
  const SweepJob& sweep_;
  JobSpec job_;  // at the row's frequency
  FigureColumns columns_;
  std::string text_;
};

}  // namespace quillons
