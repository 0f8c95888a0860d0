#pragma once

#include <ostream>
#include <string>

#include "requests/after_loss.h"
#include "requests/table_output.h"

namespace quillons {

// What a power line of the text table adds for a cable with a rating: "  ! over 300.00 W" where the
// power in is above it, "  ? not rated at this frequency" outside the rating's points.
std::string ratingText(const CableFigures& figures);

// The text table's figures after the loss, each group its own block of columns under the table:
// the load's (with --load-swr or --load-return-loss) and the delay's (with a velocity factor), and
// the notes of the rating marks. Nothing for a table that asked for none of them.
void writeAfterLossText(std::ostream& out, const ResultTable& table, const CableSet& cables);

}  // namespace quillons
