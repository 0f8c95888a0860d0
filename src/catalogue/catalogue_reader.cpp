#include "catalogue/catalogue_reader.h"

#include <fmt/format.h>

#include "base/errors.h"

namespace quillons {

const CatalogueItem& CatalogueReader::next() {
  if (position_ == items_.size()) throw ProgramFault(errors::outOfData);
  return items_[position_++];
}

std::string CatalogueReader::readText() {
  const CatalogueItem& item = next();
  // A number read as text gives its digits, as a data statement would.
  return item.isText ? std::string(item.text) : fmt::format("{}", static_cast<float>(item.number));
}

float CatalogueReader::readNumber() {
  const CatalogueItem& item = next();
  if (item.isText) throw ProgramFault(errors::typeMismatch);
  return static_cast<float>(item.number);
}

}  // namespace quillons
