#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "requests/after_loss.h"

namespace quillons {

// Which figures after the loss a table or a link writes. Each group of columns stands on every
// line once any line can have it, after the columns that were there before, so that no column
// moves for a reader that counts them; a line without the figures leaves them empty.
struct FigureColumns {
  bool breakdown = false;   // insertion-loss mode
  bool load = false;        // --load-swr or --load-return-loss
  bool loadPowers = false;  // and --power
  bool phase = false;       // a velocity factor for any of the cables
  bool rating = false;      // --power and a rating for any of the cables
};

// The columns of a job's rows for these cables: the breakdown in insertion-loss mode, the load and
// its powers when asked for, the phase where any cable has a velocity factor and the rating where
// a power meets any cable's rating.
FigureColumns figureColumnsFor(const CableSet& cables, const std::vector<int>& listed,
                               CalcMode mode, bool powerGiven, const AfterLossRequest& afterLoss);

// The columns in the order they are written.
std::vector<std::string_view> figureColumnNames(const FigureColumns& columns);

// A line's values by column name, in the forms of the tables: two decimals, watts four.
using CsvValues = std::vector<std::pair<std::string_view, std::string>>;
void addBreakdownCsv(CsvValues& values, const LossBreakdown& breakdown);
void addLoadCsv(CsvValues& values, const LoadFigures& figures);
void addCableCsv(CsvValues& values, const CableFigures& figures);
CsvValues csvValuesOf(const RowAfterLoss& figures);
// The values of these columns, each with the comma before it, empty where the line has none.
std::string csvFigureFields(const FigureColumns& columns, const CsvValues& values);

// The same as JSON fields of a row.
void addBreakdownJson(nlohmann::ordered_json& row, const LossBreakdown& breakdown);
void addLoadJson(nlohmann::ordered_json& row, const LoadFigures& figures);
void addCableJson(nlohmann::ordered_json& row, const CableFigures& figures);
void addRowAfterLossJson(nlohmann::ordered_json& row, const RowAfterLoss& figures);

// An SWR as the text tables show it: "1.50:1".
std::string swrText(float swr);
// "within", "over" or "not-covered".
std::string_view ratingStateName(RatingState state);

}  // namespace quillons
