#pragma once

#include <array>
#include <string>

namespace quillons {

// Row 0 of the cable catalogue holds the reference frequencies; rows 1-25 the cables.
struct CableRecord {
  std::string premiumName;   // the low-VSWR version, named in insertion-loss mode
  std::string standardName;  // named in attenuation mode
  // Column k (1-34): dB per 100 ft at reference frequency k, 0 where the cable has no value;
  // in row 0 the reference frequency itself (MHz). Column 0 is always 0.
  std::array<float, 35> values{};
  float maxFrequency = 0;  // MHz; the highest job frequency that gets results
};

struct CableCatalogue {
  static constexpr int cableCount = 25;
  static constexpr int referenceCount = 34;

  // Rows 26 and 27 are spare room, never filled.
  std::array<CableRecord, 28> records{};

  const CableRecord& cable(int n) const { return records[static_cast<std::size_t>(n)]; }
  // Reference frequency k (MHz); k = 0 gives 0, the origin below the first grid point.
  float referenceFrequency(int k) const { return records[0].values[static_cast<std::size_t>(k)]; }
};

struct ConnectorType {
  std::string name;
  std::string maxFrequencyText;  // what a refusal shows ("20,400")
  float maxFrequency = 0;        // MHz; what a refusal is decided on (20000)
};

struct LengthClass {
  float fromFeet = 0;  // the shortest length of the class
};

// The VSWR of one end of an assembly of one cable, by connector, length class and band.
struct VswrGroup {
  static constexpr int bandCount = 5;

  std::string label;  // read from the data, used by nothing
  // bandStart[m] (MHz) for bands 1-5; a 0 after band 1 marks a band not used.
  std::array<float, 6> bandStart{};
  // vswr[connector 1-7][length class 1-8][band 1-5]; 0 where the connector is not available.
  std::array<std::array<std::array<float, 6>, 9>, 8> vswr{};
};

// The whole built-in catalogue as loaded. Tables are numbered from 1; entry 0 is never used.
struct Catalogue {
  static constexpr int connectorCount = 7;
  static constexpr int lengthClassCount = 8;
  static constexpr int vswrGroupCount = 13;

  CableCatalogue cables;
  std::array<ConnectorType, 8> connectors{};
  std::array<LengthClass, 9> lengthClasses{};
  std::array<VswrGroup, 14> vswrGroups{};
  std::array<std::string, 4> availabilityMessages{};
};

}  // namespace quillons
