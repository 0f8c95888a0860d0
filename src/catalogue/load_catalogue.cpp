/*
 * Fills the catalogue tables from a flat list of items in one forward pass. A single reader goes
 * from step to step, and its position is all that ties an item to a field, so the order of the
 * reads is the data format: adding, dropping or moving one shifts what follows. A shift ends in a
 * reader fault or in a failed sentinel check.
 */
#include "catalogue/load_catalogue.h"

#include "catalogue/catalogue_reader.h"

namespace quillons {
namespace {

void readCables(CatalogueReader& reader, CableCatalogue& cables) {
  for (int row = 0; row <= CableCatalogue::cableCount; ++row) {
    CableRecord& record = cables.records[static_cast<std::size_t>(row)];
    record.premiumName = reader.readText();
    record.standardName = reader.readText();
    // Column 0 is not in the data; it keeps its initial 0.
    for (int k = 1; k <= CableCatalogue::referenceCount; ++k) {
      record.values[static_cast<std::size_t>(k)] = reader.readNumber();
    }
    record.maxFrequency = reader.readNumber();
  }
}

void readVswrGroup(CatalogueReader& reader, VswrGroup& group) {
  group.label = reader.readText();
  for (int band = 1; band <= VswrGroup::bandCount; ++band) {
    group.bandStart[static_cast<std::size_t>(band)] = reader.readNumber();
  }
  for (std::size_t connector = 1; connector <= Catalogue::connectorCount; ++connector) {
    for (std::size_t lengthClass = 1; lengthClass <= Catalogue::lengthClassCount; ++lengthClass) {
      for (std::size_t band = 1; band <= VswrGroup::bandCount; ++band) {
        group.vswr[connector][lengthClass][band] = reader.readNumber();
      }
    }
  }
}

}  // namespace

LoadedCatalogue loadCatalogue(std::span<const CatalogueItem> data) {
  CatalogueReader reader(data);
  Catalogue catalogue;
  readCables(reader, catalogue.cables);
  for (std::size_t n = 1; n <= Catalogue::connectorCount; ++n)
    catalogue.connectors[n].name = reader.readText();
  for (std::size_t n = 1; n <= Catalogue::lengthClassCount; ++n) {
    catalogue.lengthClasses[n].fromFeet = reader.readNumber();
  }
  // The limits form a later section than the names, so the connectors are visited twice.
  for (std::size_t n = 1; n <= Catalogue::connectorCount; ++n) {
    catalogue.connectors[n].maxFrequencyText = reader.readText();
    catalogue.connectors[n].maxFrequency = reader.readNumber();
  }
  for (std::size_t g = 1; g <= Catalogue::vswrGroupCount; ++g)
    readVswrGroup(reader, catalogue.vswrGroups[g]);
  for (std::size_t n = 1; n <= 3; ++n) catalogue.availabilityMessages[n] = reader.readText();

  // A number here is read as its digits, so it gives false and no fault.
  const bool sentinelFound = reader.readText() == "OK";
  return {catalogue, sentinelFound};
}

const Catalogue& builtInCatalogue() {
  // Loaded on the first call; later calls return the same object.
  static const Catalogue loaded = loadCatalogue().catalogue;
  return loaded;
}

}  // namespace quillons
