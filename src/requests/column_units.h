#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quillons {

// The unit of a column of the tool's CSV, and of the JSON field of the same name. The names stay
// as they are, so that files already written read as before; the help says the units.
struct ColumnUnit {
  std::string_view column;
  std::string_view unit;
};

// Every column that holds a measure in a unit; the others name or count things (cable, name,
// status) or are ratios (vswr1, vswr2).
std::span<const ColumnUnit> columnUnits();

// The help of a command's --format: what it offers, then the unit of each of the columns
// ("efficiency in %"), wrapped to the width of the help's descriptions.
std::string formatHelp(std::string_view formats, std::span<const std::string_view> columns);
inline std::string formatHelp(std::string_view formats,
                              std::initializer_list<std::string_view> columns) {
  return formatHelp(formats, std::span(columns.begin(), columns.size()));
}

}  // namespace quillons
