#pragma once

#include <string>

namespace quillons {

// The rules every refusal of a user's file keeps, whatever the file held: one line of at most 300
// characters that begins with the file's name, UTF-8 throughout, with no raw control or
// formatting character. Ends the fuzz run with the broken rule.
void requireCleanRefusal(const std::string& line, const std::string& file);

// Every field of a CSV table's numeric columns (all but the texts: names, labels, units,
// connectors, kinds and states) is empty or a plain decimal: no exponent, no "nan" or "inf", no
// "%" of a value too wide for its column.
void requirePlainCsvNumbers(const std::string& csv);

}  // namespace quillons
