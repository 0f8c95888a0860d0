#pragma once

#include <cstddef>
#include <span>

#include "catalogue/catalogue_item.h"

namespace quillons {

// The seven sections of the built-in data, in reading order, closed by the sentinel "OK".
namespace catalogueSections {
inline constexpr std::size_t cableRows = 26 * 37;
inline constexpr std::size_t connectorNames = 7;
inline constexpr std::size_t lengthClasses = 8;
inline constexpr std::size_t connectorLimits = 7 * 2;
inline constexpr std::size_t vswrGroups = 13 * (1 + 5 + 280);
inline constexpr std::size_t availabilityMessages = 3;
inline constexpr std::size_t sentinel = 1;
}  // namespace catalogueSections

inline constexpr std::size_t catalogueItemCount =
    catalogueSections::cableRows + catalogueSections::connectorNames +
    catalogueSections::lengthClasses + catalogueSections::connectorLimits +
    catalogueSections::vswrGroups + catalogueSections::availabilityMessages +
    catalogueSections::sentinel;

// All 4713 items of the built-in catalogue.
std::span<const CatalogueItem> catalogueData();

}  // namespace quillons
