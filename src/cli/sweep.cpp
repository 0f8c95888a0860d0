/*
 * Writes a sweep over frequencies and cables as CSV, as one JSON document or as one JSON object a
 * line, computing each row just before it is written so that no result table is held in memory.
 * writeSweep settles the cables, makes its checks and picks a row writer; writeRows then takes
 * each frequency from a FrequencyList, which works it out from its index, and hands over one row
 * per cable. The row writers share a protocol without a base class: construct, then frequency
 * before the rows that belong to it, then finish once at the end. Their constructors prepare the
 * text that stays the same for a cable, and row finds it by the cable's position in the selection,
 * not by its number.
 */
#include "cli/sweep.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "calc/loss.h"
#include "cli/block_writer.h"
#include "cli/cable_source.h"
#include "cli/job_builder.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t longestValues = 120;  // a frequency and four values, in either form

// A float as the JSON documents give it: the double its shortest decimal reads as.
std::string jsonFloat(float value) {
  // Widening the float directly would show its binary error: 0.1f as a double prints as
  // 0.10000000149011612. Going through the shortest decimal gives 0.1.
  return Json(std::stod(fmt::format("{}", value))).dump();
}

// A shown value in JSON, as the serialiser writes hundredths(value); the fast form covers every
// value below 10^6, the serialiser the rest.
void jsonValue(BlockWriter& writer, float value) {
  // Widened before the multiplication, so that the product is not rounded to a float first; 33.3
  // becomes 3330 units.
  const long long units = std::llround(static_cast<double>(value) * 100);
  if (units > -100000000 && units < 100000000) {
    writer.jsonHundredths(units);
  } else {
    writer.text(Json(hundredths(value)).dump());
  }
}

// The values a row shows, in order, after its status.
template <class Write>
void forEachValue(const ResultRow& row, bool insertionLoss, Write write) {
  // This order is also that of the CSV header, which is written out separately. A new value needs
  // a new header column and one more comma in noValues; the JSON writers take the key from here.
  write("attenuationPer100", row.attenuationPer100);
  write("totalAttenuation", row.totalAttenuation);
  if (insertionLoss) write("insertionLoss", row.insertionLoss);
  write("efficiency", row.efficiency);
}

// What is the same in every row of a sweep.
struct SweepJob {
  // The members are references, so what they refer to has to outlive the writing; writeSweep keeps
  // the cables and the job as locals until it returns. The frequency inside job is not that of a
  // row, since writeRows sets it in a copy.
  const CableSet& set;
  const Selection& selection;
  const std::vector<int>& cables;
  const JobSpec& job;
  bool insertionLoss() const { return selection.mode == CalcMode::InsertionLossMode; }
  std::string_view name(int cable) const { return set.name(cable, selection.mode); }
  const Catalogue& catalogue() const { return set.catalogue(); }
};

// frequencyMhz,length,lengthUnit,cable,name,status,values: each line says its own units.
class CsvRows {
 public:
  CsvRows(std::ostream& out, const SweepJob& sweep) : writer_(out), il_(sweep.insertionLoss()) {
    const std::string length = fmt::format(",{},{},", csvNumber(sweep.job.lengthValue),
                                           lengthUnitName(sweep.job.lengthUnit));
    // One comma for each value column: the first ends the status and the others part the empty
    // fields, so a line with a message has as many fields as one with values.
    const std::string noValues = il_ ? ",,,," : ",,,";
    const bool source = showsSource(sweep.set);
    // The four lists grow in step, one entry per selected cable, which is what lets row use a
    // single index for them.
    for (int cable : sweep.cables) {
      std::string start = fmt::format("{}{},{},", length, cable, csvField(sweep.name(cable)));
      if (source) start += fmt::format("{},", sourceName(sweep.set, cable));
      okFields_.push_back(start + "ok,");
      tooHighLines_.push_back(start + "frequency-too-high" + noValues + "\r\n");
      unavailableLines_.push_back(start + "connector-not-available" + noValues + "\r\n");
      noDataLines_.push_back(start + "no-connector-data" + noValues + "\r\n");
    }
    // The source column depends on the same flag as the source field in the prepared lines; if the
    // two disagreed, the columns after it would shift.
    writer_.text(source ? "frequencyMhz,length,lengthUnit,cable,name,source,status,"
                        : "frequencyMhz,length,lengthUnit,cable,name,status,");
    writer_.text(il_ ? "attenuationPer100,totalAttenuation,insertionLoss,efficiency\r\n"
                     : "attenuationPer100,totalAttenuation,efficiency\r\n");
  }

  // Plain to_chars picks the shorter of fixed and exponent form, and fixed on a tie. Up to 20000
  // MHz that stays fixed, as 20000 is no longer than 2e+04, but 100000 would come out as 1e+05.
  void frequency(float mhz) {
    // A float is at most 15 characters, so the text stays in the string itself.
    frequency_.assign(digits_, std::to_chars(digits_, digits_ + sizeof digits_, mhz).ptr);
  }

  void row(std::size_t index, const ResultRow& row) {
    const std::string& rest = row.status == RowStatus::Values             ? okFields_[index]
                              : row.status == RowStatus::FrequencyTooHigh ? tooHighLines_[index]
                              : row.status == RowStatus::ConnectorNotAvailable
                                  ? unavailableLines_[index]
                                  : noDataLines_[index];
    writer_.room(frequency_.size() + rest.size() + longestValues);
    writer_.text(frequency_);
    writer_.text(rest);
    // The prepared text of a message line already holds its empty fields and line end.
    if (row.status != RowStatus::Values) return;
    bool first = true;
    forEachValue(row, il_, [&](std::string_view, float value) {
      // The prepared text ends in a comma after "ok", so separators go only between values.
      if (!first) writer_.character(',');
      first = false;
      writer_.hundredths(value);
    });
    writer_.csvLineEnd();
  }

  void finish() { writer_.flush(); }

 private:
  BlockWriter writer_;
  bool il_;
  // For each cable what follows the frequency on its line: up to the values, or the whole rest of
  // a line that shows a message.
  std::vector<std::string> okFields_, tooHighLines_, unavailableLines_, noDataLines_;
  char digits_[24];
  std::string frequency_;
};

// One document, laid out as the other commands' JSON (two-space indent), its rows written as they
// come: the same bytes as the whole document serialised at once.
class JsonRows {
 public:
  JsonRows(std::ostream& out, const SweepJob& sweep) : writer_(out), il_(sweep.insertionLoss()) {
    const JobSpec& job = sweep.job;
    Json head;
    head["mode"] = il_ ? "insertion-loss" : "attenuation";
    head["length"] = {{"value", std::stod(fmt::format("{}", job.lengthValue))},
                      {"unit", lengthUnitName(job.lengthUnit)}};
    if (il_) {
      head["connectors"] = {
          sweep.catalogue().connectors[static_cast<std::size_t>(job.connector1)].name,
          sweep.catalogue().connectors[static_cast<std::size_t>(job.connector2)].name};
    }
    head["lengthClass"] = job.lengthClass;
    if (sweep.set.user()) head["userCatalogue"] = sweep.set.user()->source;
    // The head is serialised as a complete object and then reopened for the rows. This works
    // because it has members: an empty object would be dumped as "{}", without the line break that
    // is cut off.
    std::string text = head.dump(2);
    text.resize(text.size() - 2);  // the closing "\n}"
    writer_.text(text + ",\n  \"rows\": [");
    for (int cable : sweep.cables) {
      const std::string source = showsSource(sweep.set) ? fmt::format(",\n      \"source\": \"{}\"",
                                                                      sourceName(sweep.set, cable))
                                                        : "";
      // The name goes through the serialiser, which adds the quotes and escapes what JSON
      // requires; the source is inserted as it is and so has to be a plain word.
      fields_.push_back(
          fmt::format(",\n      \"cable\": {},\n      \"name\": {}{},\n      \"status\": ", cable,
                      Json(sweep.name(cable)).dump(), source));
    }
  }

  void frequency(float mhz) { frequency_ = jsonFloat(mhz); }

  void row(std::size_t index, const ResultRow& row) {
    // With four values the fixed keys, indents and braces come to 140 characters, which leaves 110
    // for the status and the numbers. A longer key or a fifth value has to be weighed against
    // this.
    writer_.room(frequency_.size() + fields_[index].size() + 250);
    writer_.text(rows_++ == 0 ? "\n    {\n      \"frequencyMhz\": "
                              : ",\n    {\n      \"frequencyMhz\": ");
    writer_.text(frequency_);
    writer_.text(fields_[index]);
    writer_.character('"');
    writer_.text(statusName(row.status));
    writer_.character('"');
    if (row.status == RowStatus::Values) {
      forEachValue(row, il_, [&](std::string_view key, float value) {
        writer_.text(",\n      \"");
        writer_.text(key);
        writer_.text("\": ");
        jsonValue(writer_, value);
      });
    }
    writer_.text("\n    }");
  }

  void finish() {
    writer_.room(16);
    // A sweep has at least one frequency, so no rows means no cables; the array then closes on the
    // same line, as the serialiser writes an empty one.
    writer_.text(rows_ == 0 ? "]\n}\n" : "\n  ]\n}\n");
    writer_.flush();
  }

 private:
  BlockWriter writer_;
  bool il_;
  std::vector<std::string> fields_;  // for each cable what follows the frequency, up to the status
  std::string frequency_;
  // Zero marks the first row, so the count must not wrap: 100000000 points for 43 cables already
  // exceed 32 bits, and a return to zero would drop a comma.
  unsigned long long rows_ = 0;
};

// One object a line, with the fields and units of a CSV line, so that each line reads on its own.
class NdjsonRows {
 public:
  // There is no head to carry the length, so it is prepared into each cable's text. That text ends
  // with the opening quote of the status, which row completes.
  NdjsonRows(std::ostream& out, const SweepJob& sweep) : writer_(out), il_(sweep.insertionLoss()) {
    for (int cable : sweep.cables) {
      const std::string source =
          showsSource(sweep.set) ? fmt::format(",\"source\":\"{}\"", sourceName(sweep.set, cable))
                                 : "";
      fields_.push_back(fmt::format(
          ",\"length\":{},\"lengthUnit\":\"{}\",\"cable\":{},\"name\":{}{},\"status\":\"",
          jsonFloat(sweep.job.lengthValue), lengthUnitName(sweep.job.lengthUnit), cable,
          Json(sweep.name(cable)).dump(), source));
    }
  }

  void frequency(float mhz) { frequency_ = jsonFloat(mhz); }

  void row(std::size_t index, const ResultRow& row) {
    writer_.room(frequency_.size() + fields_[index].size() + 200);
    writer_.text("{\"frequencyMhz\":");
    writer_.text(frequency_);
    writer_.text(fields_[index]);
    writer_.text(statusName(row.status));
    writer_.character('"');
    if (row.status == RowStatus::Values) {
      forEachValue(row, il_, [&](std::string_view key, float value) {
        writer_.text(",\"");
        writer_.text(key);
        writer_.text("\":");
        jsonValue(writer_, value);
      });
    }
    writer_.text("}\n");
  }

  void finish() { writer_.flush(); }

 private:
  BlockWriter writer_;
  bool il_;
  std::vector<std::string> fields_;  // for each cable what follows the frequency, up to the status
  std::string frequency_;
};

template <class Rows>
void writeRows(std::ostream& out, const SweepJob& sweep, const FrequencyList& frequencies) {
  Rows rows(out, sweep);
  // A copy, because the frequency and what is derived from it change with each pass.
  JobSpec job = sweep.job;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    job.frequencyMhz = frequencies[i];
    // Has to follow the new frequency and come before the rows, or they would be computed with the
    // derived fields of the frequency before.
    deriveGridAndClass(sweep.catalogue(), job);
    rows.frequency(job.frequencyMhz);
    for (std::size_t c = 0; c < sweep.cables.size(); ++c)
      rows.row(c, sweep.set.row(job, sweep.selection.mode, sweep.cables[c]));
  }
  rows.finish();
}

}  // namespace

FrequencyList::FrequencyList(const FrequencySteps& steps) : steps_(steps) {
  checkFrequencyRange(steps.fromMhz);
  checkFrequencyRange(steps.toMhz);
  if (steps.toMhz < steps.fromMhz) throw InputError("--to must not be below --from");
  if (steps.stepMhz) {
    // Written as a negation so that a step that is not a number is refused along with zero and
    // negative ones.
    if (!(*steps.stepMhz > 0)) throw InputError("--step must be above 0");
    const double from = steps.fromMhz, to = steps.toMhz;
    // The small allowance lets a quotient such as 2.9999999999999996 count as 3, so rounding does
    // not lose the last point. From 1 to 10 in steps of 2 gives 4.5, hence 5 points: 1, 3, 5, 7
    // and 9, with the end itself not reached.
    const double count = std::floor((to - from) / *steps.stepMhz + 1e-9) + 1;
    // Has to come before the conversion, which is undefined for a double too large for the integer
    // type.
    if (count > 1e8) throw InputError("--step gives more than 100000000 points");
    count_ = static_cast<std::size_t>(count);
  } else {
    if (steps.points < 1 || steps.points > 100000000)
      throw InputError("--points must be from 1 to 100000000");
    count_ = static_cast<std::size_t>(steps.points);
  }
}

// Multiplies the step by the index instead of adding it up, so rounding errors do not build up
// along a sweep. The index must be below size(); it is not checked.
float FrequencyList::operator[](std::size_t index) const {
  const double from = steps_.fromMhz, to = steps_.toMhz;
  if (steps_.stepMhz)
    return static_cast<float>(from + static_cast<double>(index) * *steps_.stepMhz);
  // Gives the end exactly, free of rounding from the interpolation. It also catches a sweep of one
  // point, which yields the end frequency and would otherwise divide by zero below.
  if (index == count_ - 1) return steps_.toMhz;
  // From 1 to 100 with three points the middle share is 0.5: 10 on the logarithmic scale, 50.5 on
  // the linear one.
  const double share = static_cast<double>(index) / static_cast<double>(count_ - 1);
  return static_cast<float>(steps_.logarithmic ? from * std::pow(to / from, share)
                                               : from + (to - from) * share);
}

// Holds the whole list at once, up to 100000000 floats or 400 MB, whereas writeSweep reads the
// FrequencyList point by point.
std::vector<float> sweepFrequencies(const FrequencySteps& steps) {
  const FrequencyList list(steps);
  std::vector<float> frequencies;
  frequencies.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) frequencies.push_back(list[i]);
  return frequencies;
}

// An empty selection stands for the cables that cablesOf gives for the mode. A selection that is
// given keeps its order and any repeats, and the rows follow it.
std::vector<int> selectedCables(const Selection& selection, const CableSet& cables) {
  if (selection.cables.empty()) return cables.cablesOf(selection.mode);
  if (selection.mode == CalcMode::InsertionLossMode) {
    for (int cable : selection.cables) {
      // The catalogue's limit does not apply to the user's own cables, whatever their numbers.
      if (!cables.isUser(cable) && cable > Catalogue::vswrGroupCount) {
        throw InputError(
            fmt::format("cable {} has no VSWR data: insertion loss covers cables 1 to 13", cable));
      }
    }
  }
  return selection.cables;
}

void writeSweep(std::ostream& out, const CableSet& set, const Selection& selection,
                const FrequencyList& frequencies, Format format) {
  const Catalogue& catalogue = set.catalogue();
  const std::vector<int> cables = selectedCables(selection, set);
  if (selection.connectors) {
    // The highest frequency is the one a connector refuses first; the lower-rated end is named.
    auto [first, second] = *selection.connectors;
    // Equal ratings keep the order given, so the first connector is then the one checked first.
    if (catalogue.connectors[static_cast<std::size_t>(second)].maxFrequency <
        catalogue.connectors[static_cast<std::size_t>(first)].maxFrequency)
      std::swap(first, second);
    checkConnectorFrequency(catalogue, first, frequencies.back());
    checkConnectorFrequency(catalogue, second, frequencies.back());
  }
  // The exchange above worked on copies, so the job still gets the connectors in the order given.
  // The lowest frequency only serves to build the job; writeRows replaces it for each point. As
  // the writers' constructors already put out a heading, the checks have to stay before them.
  const JobSpec job = checkedJob(catalogue, Frequency{frequencies.front(), "", FrequencyUnit::MHz},
                                 selection.length, selection.connectors);
  const SweepJob sweep{set, selection, cables, job};
  switch (format) {
    case Format::Json:
      return writeRows<JsonRows>(out, sweep, frequencies);
    case Format::Ndjson:
      return writeRows<NdjsonRows>(out, sweep, frequencies);
    case Format::Csv:
    case Format::Text:  // not offered to a sweep
      return writeRows<CsvRows>(out, sweep, frequencies);
  }
}

}  // namespace quillons
