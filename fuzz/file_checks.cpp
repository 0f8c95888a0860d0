/*
 * Checks two kinds of text: the line that refuses a user's file, and a table written as CSV. The
 * CSV check splits each line into fields, keeps the first line as the header and uses the column
 * names to decide which fields must be numbers. Both report through fuzzRequire, which stops at
 * the first broken rule, so a later line may rely on what an earlier one has established.
 */
#include "fuzz/file_checks.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "base/text_services.h"
#include "fuzz/harness.h"

namespace quillons {

void requireCleanRefusal(const std::string& line, const std::string& file) {
  fuzzRequire(line.starts_with(file + ": "), "a refusal of a file names the file");
  const std::optional<std::u32string> characters = decodeUtf8(line);
  fuzzRequire(characters.has_value(), "a refusal is UTF-8");
  // Counts characters, not bytes: 300 characters of two bytes each are 600 bytes and still pass.
  fuzzRequire(characters->size() <= 300, "a refusal has at most 300 characters");
  fuzzRequire(std::none_of(characters->begin(), characters->end(), isControlOrFormat),
              "a refusal shows no control or formatting character raw");
}

namespace {

// The fields of one CSV line, quoted ones unquoted.
std::vector<std::string> csvFields(std::string_view line) {
  // Starting with one empty field makes the count one more than the separating commas: "a,,b"
  // gives three fields, the middle one empty.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A doubled quote inside quotes stands for one quote, so it must be tried before the branch
    // that closes the field: "a""b" in quotes gives a"b.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Accepts "12" and "-0.5". Refuses ".5", "5.", "+1", "1e5" and "1.2.3": a point needs a digit on
// both sides and may come once.
bool plainDecimal(const std::string& field) {
  const std::size_t digits = field.starts_with('-') ? 1 : 0;
  if (field.size() == digits) return false;
  bool point = false;
  for (std::size_t i = digits; i < field.size(); ++i) {
    if (field[i] == '.' && !point && i > digits && i + 1 < field.size()) {
      point = true;
    } else if (field[i] < '0' || field[i] > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

void requirePlainCsvNumbers(const std::string& csv) {
  // A column not named here counts as numeric, so a new column of text must be added or its values
  // will fail.
  static const std::set<std::string> texts = {
      "name", "source", "status", "unavailable", "lengthUnit", "connector1", "connector2", "kind"};
  std::vector<std::string> header;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    // getline removes only the line feed; a carriage return left behind would make the last number
    // fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> fields = csvFields(line);
    if (header.empty()) {
      header = fields;
      continue;
    }
    // Must come before the loop, which looks up header[i] for each field.
    fuzzRequire(fields.size() == header.size(), "every CSV line has the header's fields");
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (texts.count(header[i]) == 0 && !fields[i].empty())
        fuzzRequire(plainDecimal(fields[i]), "every number written is a plain decimal");
    }
  }
}

}  // namespace quillons
