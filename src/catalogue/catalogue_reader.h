#pragma once

#include <span>
#include <string>

#include "catalogue/catalogue_item.h"

namespace quillons {

// A cursor over the catalogue items. Reading past the end, or a text where a number is wanted,
// raises a fault (Out of DATA, Type mismatch).
class CatalogueReader {
 public:
  explicit CatalogueReader(std::span<const CatalogueItem> items) : items_(items) {}

  std::string readText();
  float readNumber();

 private:
  const CatalogueItem& next();

  std::span<const CatalogueItem> items_;
  std::size_t position_ = 0;
};

}  // namespace quillons
