#pragma once

#include <string_view>

namespace quillons {

// One item of the built-in data: a text or a number. The constructors are implicit so that the
// data reads as a plain list: "SQ10P-50", "SQ10-50", 0.123, ...
struct CatalogueItem {
  constexpr CatalogueItem(const char* textItem) : isText(true), text(textItem) {}
  constexpr CatalogueItem(double numberItem) : isText(false), number(numberItem) {}
  constexpr CatalogueItem(int numberItem) : isText(false), number(numberItem) {}

  bool isText;
  std::string_view text;
  double number = 0;
};

}  // namespace quillons
