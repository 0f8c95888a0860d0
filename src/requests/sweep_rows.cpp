#include "requests/sweep_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "calc/loss.h"
#include "requests/cable_source.h"
#include "requests/fixed_decimal.h"
#include "requests/row_buffer.h"
#include "requests/sweep_figure_rows.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// Four values and their separators: up to 20 digits and a sign from the hundredths, 42 from the
// largest float.
constexpr std::size_t longestValues = 4 * 44;

bool insertionLoss(const SweepJob& sweep) {
  return sweep.mode == CalcMode::InsertionLossMode;
}

std::string_view nameOf(const SweepJob& sweep, int cable) {
  return sweep.cables.name(cable, sweep.mode);
}

std::string jsonFloat(float value) {
  return jsonNumber(value).dump();
}

// The shortest decimal that reads back as the float, as the CSV gives it.
void shortestText(ShortText& text, float value) {
  char* end = shortDecimal(text.bytes, value);
  if (end == nullptr) end = std::to_chars(text.bytes, text.bytes + sizeof text.bytes, value).ptr;
  text.size = static_cast<std::size_t>(end - text.bytes);
}

// A shown value in CSV: from its hundredths, or from the float where they are too many to hold.
// Inlined in every writer that calls it, however many the sweep has: a call per value would cost
// more than its digits.
[[gnu::always_inline]] inline void csvValue(LineWriter& out, float value, long long units,
                                            const SmallHundredths& small) {
  // Most values come from the table: that test first, the rarer ranges after it.
  if (units >= 0 && units < SmallHundredths::count) {
    out.hundredths(units, small);
  } else if (units > -largestHundredths && units < largestHundredths) {
    out.hundredths(units, small);
  } else {
    out.text(hundredthsText(value));
  }
}

// A shown value in JSON, as the serialiser writes hundredths(value); the fast form covers every
// value below 10^6, the serialiser the rest.
void jsonValue(LineWriter& out, float value, long long units) {
  if (units > -100000000 && units < 100000000) {
    out.jsonHundredths(units);
  } else {
    out.text(Json(hundredths(value)).dump());
  }
}

// The values a row shows, in order, after its status: the key, the float and its hundredths.
template <class Write>
void forEachValue(const ResultRow& row, bool insertionLoss, Write write) {
  write("attenuationPer100", row.attenuationPer100, row.hundredths.attenuationPer100);
  write("totalAttenuation", row.totalAttenuation, row.hundredths.totalAttenuation);
  if (insertionLoss) write("insertionLoss", row.insertionLoss, row.hundredths.insertionLoss);
  write("efficiency", row.efficiency, row.hundredths.efficiency);
}

// frequencyMhz,length,lengthUnit,cable,name,status,values: each line says its own units; the
// figures after the loss follow when the sweep has any.
template <class Figures>
class CsvRows {
 public:
  explicit CsvRows(const SweepJob& sweep)
      : il_(insertionLoss(sweep)), source_(showsSource(sweep.cables)), figures_(sweep) {
    head_ = source_ ? "frequencyMhz,length,lengthUnit,cable,name,source,status,"
                    : "frequencyMhz,length,lengthUnit,cable,name,status,";
    head_ += il_ ? "attenuationPer100,totalAttenuation,insertionLoss,efficiency"
                 : "attenuationPer100,totalAttenuation,efficiency";
    head_ += figures_.csvHead() + "\r\n";
    const std::string length = fmt::format(",{},{},", csvNumber(sweep.job.lengthValue),
                                           lengthUnitName(sweep.job.lengthUnit));
    const std::string noValues = (il_ ? ",,,," : ",,,") + figures_.csvEmpty();
    for (int cable : sweep.cableNumbers) {
      std::string start = fmt::format("{}{},{},", length, cable, csvField(nameOf(sweep, cable)));
      if (source_) start += fmt::format("{},", sourceName(sweep.cables, cable));
      // In the order of RowStatus, so that a row's status picks its text without a branch.
      lines_.push_back({FixedText(start + "ok,"),
                        FixedText(start + "frequency-too-high" + noValues + "\r\n"),
                        FixedText(start + "connector-not-available" + noValues + "\r\n"),
                        FixedText(start + "no-connector-data" + noValues + "\r\n")});
      static_assert(static_cast<int>(RowStatus::Values) == 0 &&
                    static_cast<int>(RowStatus::FrequencyTooHigh) == 1 &&
                    static_cast<int>(RowStatus::ConnectorNotAvailable) == 2 &&
                    static_cast<int>(RowStatus::NoConnectorData) == 3);
    }
  }

  void head(RowBuffer& out) const { out.text(head_); }
  void startChunk(bool) {}
  void frequency(float mhz) {
    shortestText(frequency_, mhz);
    figures_.frequency(mhz);
  }

  void row(RowBuffer& buffer, std::size_t index, const ResultRow& row) {
    const FixedText& rest = lines_[index][static_cast<std::size_t>(row.status)];
    std::size_t room = sizeof frequency_.bytes + rest.size() + longestValues;
    [[maybe_unused]] std::string_view figures;
    if constexpr (Figures::any) {
      if (row.status == RowStatus::Values) figures = figures_.csv(row);
      room += figures.size();
    }
    LineWriter out = buffer.line(room);
    out.text(frequency_);
    out.text(rest);
    if (row.status == RowStatus::Values) {
      csvValue(out, row.attenuationPer100, row.hundredths.attenuationPer100, small_);
      out.character(',');
      csvValue(out, row.totalAttenuation, row.hundredths.totalAttenuation, small_);
      out.character(',');
      if (il_) {
        csvValue(out, row.insertionLoss, row.hundredths.insertionLoss, small_);
        out.character(',');
      }
      out.hundredths(row.hundredths.efficiency, small_);  // at most 100.00
      if constexpr (Figures::any) out.text(figures);
      out.character('\r');
      out.character('\n');
    }
    buffer.finish(out);
  }

  void end(RowBuffer&, bool) const {}

 private:
  // What follows the frequency on a cable's line, by its status: up to the values, or the whole
  // rest of a line that shows a message.
  using CableLines = std::array<FixedText, 4>;

  bool il_;
  bool source_;  // a source field after the name, when user cables were given
  [[no_unique_address]] Figures figures_;
  std::string head_;
  std::vector<CableLines> lines_;
  ShortText frequency_;
  SmallHundredths small_;
};

// One document, laid out as the other commands' JSON (two-space indent), its rows written as they
// come: the same bytes as the whole document serialised at once.
template <class Figures>
class JsonRows {
 public:
  explicit JsonRows(const SweepJob& sweep)
      : sweep_(sweep), il_(insertionLoss(sweep)), figures_(sweep) {
    for (int cable : sweep.cableNumbers) {
      const std::string source =
          showsSource(sweep.cables)
              ? fmt::format(",\n      \"source\": \"{}\"", sourceName(sweep.cables, cable))
              : "";
      fields_.push_back(
          fmt::format(",\n      \"cable\": {},\n      \"name\": {}{},\n      \"status\": ", cable,
                      Json(nameOf(sweep, cable)).dump(), source));
    }
  }

  void head(RowBuffer& out) const {
    const JobSpec& job = sweep_.job;
    const Catalogue& catalogue = sweep_.cables.catalogue();
    Json head;
    head["mode"] = il_ ? "insertion-loss" : "attenuation";
    head["length"] = {{"value", jsonNumber(job.lengthValue)},
                      {"unit", lengthUnitName(job.lengthUnit)}};
    if (il_) {
      head["connectors"] = {catalogue.connectors[static_cast<std::size_t>(job.connector1)].name,
                            catalogue.connectors[static_cast<std::size_t>(job.connector2)].name};
    }
    head["lengthClass"] = job.lengthClass;
    if (sweep_.cables.user()) head["userCatalogue"] = sweep_.cables.user()->source;
    figures_.jsonHead(head);
    std::string text = head.dump(2);
    text.resize(text.size() - 2);  // the closing "\n}"
    text += ",\n  \"rows\": [";
    out.text(text);
  }
  void startChunk(bool documentStart) { firstRow_ = documentStart; }
  void frequency(float mhz) {
    frequency_ = jsonFloat(mhz);
    figures_.frequency(mhz);
  }

  void row(RowBuffer& buffer, std::size_t index, const ResultRow& row) {
    std::size_t room = frequency_.size() + fields_[index].size() + 250;
    [[maybe_unused]] std::string_view figures;
    if constexpr (Figures::any) {
      if (row.status == RowStatus::Values)
        figures = figures_.json(row, SweepFigureFields::JsonLayout::Document);
      room += figures.size();
    }
    LineWriter out = buffer.line(room);
    out.text(firstRow_ ? std::string_view("\n    {\n      \"frequencyMhz\": ")
                       : std::string_view(",\n    {\n      \"frequencyMhz\": "));
    firstRow_ = false;
    out.text(frequency_);
    out.text(fields_[index]);
    out.character('"');
    out.text(statusName(row.status));
    out.character('"');
    if (row.status == RowStatus::Values) {
      forEachValue(row, il_, [&](std::string_view key, float value, long long units) {
        out.text(",\n      \"");
        out.text(key);
        out.text("\": ");
        jsonValue(out, value, units);
      });
      if constexpr (Figures::any) out.text(figures);
    }
    out.text("\n    }");
    buffer.finish(out);
  }

  void end(RowBuffer& out, bool anyRows) const { out.text(anyRows ? "\n  ]\n}\n" : "]\n}\n"); }

 private:
  const SweepJob& sweep_;
  bool il_;
  [[no_unique_address]] Figures figures_;
  std::vector<std::string> fields_;  // for each cable what follows the frequency, up to the status
  std::string frequency_;
  bool firstRow_ = true;
};

// One object a line, with the fields and units of a CSV line, so that each line reads on its own.
template <class Figures>
class NdjsonRows {
 public:
  explicit NdjsonRows(const SweepJob& sweep) : il_(insertionLoss(sweep)), figures_(sweep) {
    for (int cable : sweep.cableNumbers) {
      const std::string source =
          showsSource(sweep.cables)
              ? fmt::format(",\"source\":\"{}\"", sourceName(sweep.cables, cable))
              : "";
      fields_.push_back(fmt::format(
          ",\"length\":{},\"lengthUnit\":\"{}\",\"cable\":{},\"name\":{}{},\"status\":\"",
          jsonFloat(sweep.job.lengthValue), lengthUnitName(sweep.job.lengthUnit), cable,
          Json(nameOf(sweep, cable)).dump(), source));
    }
  }

  void head(RowBuffer&) const {}
  void startChunk(bool) {}
  void frequency(float mhz) {
    frequency_ = jsonFloat(mhz);
    figures_.frequency(mhz);
  }

  void row(RowBuffer& buffer, std::size_t index, const ResultRow& row) {
    std::size_t room = frequency_.size() + fields_[index].size() + 200;
    [[maybe_unused]] std::string_view figures;
    if constexpr (Figures::any) {
      if (row.status == RowStatus::Values)
        figures = figures_.json(row, SweepFigureFields::JsonLayout::Line);
      room += figures.size();
    }
    LineWriter out = buffer.line(room);
    out.text("{\"frequencyMhz\":");
    out.text(frequency_);
    out.text(fields_[index]);
    out.text(statusName(row.status));
    out.character('"');
    if (row.status == RowStatus::Values) {
      forEachValue(row, il_, [&](std::string_view key, float value, long long units) {
        out.text(",\"");
        out.text(key);
        out.text("\":");
        jsonValue(out, value, units);
      });
      if constexpr (Figures::any) out.text(figures);
    }
    out.text("}\n");
    buffer.finish(out);
  }

  void end(RowBuffer&, bool) const {}

 private:
  bool il_;
  [[no_unique_address]] Figures figures_;
  std::vector<std::string> fields_;  // for each cable what follows the frequency, up to the status
  std::string frequency_;
};

// An instrument's amplitude-correction table: frequency in hertz and loss in dB, one point a
// line, no heading; the loss is the insertion loss, or the total attenuation without connectors.
class CorrectionRows {
 public:
  explicit CorrectionRows(const SweepJob& sweep) : il_(insertionLoss(sweep)) {}

  void head(RowBuffer&) const {}
  void startChunk(bool) {}
  void frequency(float mhz) {
    hertz_.size = static_cast<std::size_t>(
        std::to_chars(hertz_.bytes, hertz_.bytes + sizeof hertz_.bytes, wholeHertz(mhz)).ptr -
        hertz_.bytes);
  }

  // The sweep has checked that every point of the cable has values.
  void row(RowBuffer& buffer, std::size_t, const ResultRow& row) {
    LineWriter out = buffer.line(sizeof hertz_.bytes + 48);
    out.text(hertz_);
    out.character(',');
    if (il_) {
      csvValue(out, row.insertionLoss, row.hundredths.insertionLoss, small_);
    } else {
      csvValue(out, row.totalAttenuation, row.hundredths.totalAttenuation, small_);
    }
    out.character('\r');
    out.character('\n');
    buffer.finish(out);
  }

  void end(RowBuffer&, bool) const {}

 private:
  bool il_;
  ShortText hertz_;
  SmallHundredths small_;
};

template <class Rows>
class SweepWorker : public ChunkWorker {
 public:
  explicit SweepWorker(const SweepJob& sweep)
      : sweep_(sweep),
        rows_(sweep),
        calculator_(sweep.cables, sweep.job, sweep.mode),
        results_(sweep.cableNumbers.size()),
        perChunk_(sweep.frequenciesPerChunk) {}

  void format(std::size_t chunk, RowBuffer& out) override {
    const std::size_t points = sweep_.frequencies.size();
    const std::size_t first = chunk * perChunk_;
    const std::size_t end = std::min(points, first + perChunk_);
    if (chunk == 0) rows_.head(out);
    rows_.startChunk(first == 0);
    // A plain pointer, which the compiler keeps in registers across the calls in the loop.
    ResultRow* const results = results_.data();
    const std::size_t count = results_.size();  // one row a cable
    for (std::size_t i = first; i < end; ++i) {
      const float mhz = sweep_.frequencies[i];
      calculator_.setFrequency(mhz);
      rows_.frequency(mhz);
      // All the rows of a frequency first: their calculations do not wait for each other.
      calculator_.rows(sweep_.cableNumbers, results_);
      for (std::size_t c = 0; c < count; ++c) rows_.row(out, c, results[c]);
    }
    if (end == points) rows_.end(out, points * count > 0);
  }

 private:
  const SweepJob& sweep_;
  Rows rows_;
  RowCalculator calculator_;
  std::vector<ResultRow> results_;  // the rows of one frequency
  std::size_t perChunk_;
};

}  // namespace

std::size_t frequenciesPerChunk(std::size_t cables, Format format) {
  // Some bytes a row, rounded up: a CSV line of a built-in cable is about 50.
  const std::size_t rowBytes = format == Format::Json         ? 256
                               : format == Format::Ndjson     ? 224
                               : format == Format::Correction ? 24
                                                              : 64;
  constexpr std::size_t chunkBytes = std::size_t{1} << 20;
  return std::max<std::size_t>(1, chunkBytes / rowBytes / std::max<std::size_t>(cables, 1));
}

bool addsFigures(const SweepJob& sweep) {
  const SweepFigures& figures = sweep.figures;
  return figures.powerWatts || figures.afterLoss.load ||
         anyVelocityFactor(sweep.cables, sweep.cableNumbers, figures.afterLoss.velocityFactor);
}

namespace {

// The writer of the rows is chosen once for the whole sweep: the figures after the loss cost
// nothing in a sweep that has none.
template <class Figures>
std::unique_ptr<ChunkWorker> newWorkerWith(const SweepJob& sweep, Format format) {
  switch (format) {
    case Format::Json:
      return std::make_unique<SweepWorker<JsonRows<Figures>>>(sweep);
    case Format::Ndjson:
      return std::make_unique<SweepWorker<NdjsonRows<Figures>>>(sweep);
    case Format::Correction:
      return std::make_unique<SweepWorker<CorrectionRows>>(sweep);
    case Format::Csv:
    case Format::Text:        // not offered to a sweep
    case Format::Touchstone:  // written by writeTouchstone, one line a frequency
      break;
  }
  return std::make_unique<SweepWorker<CsvRows<Figures>>>(sweep);
}

}  // namespace

std::unique_ptr<ChunkWorker> newSweepWorker(const SweepJob& sweep, Format format) {
  if (format != Format::Correction && addsFigures(sweep))
    return newWorkerWith<SweepFigureFields>(sweep, format);
  return newWorkerWith<NoSweepFigures>(sweep, format);
}

}  // namespace quillons
