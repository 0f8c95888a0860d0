#include "cli/sweep.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "calc/loss.h"
#include "cli/csv_writer.h"
#include "cli/job_builder.h"
#include "cli/sweep_steps.h"

namespace quillons {
namespace {}  // namespace

std::vector<float> sweepFrequencies(const FrequencySteps& steps) {
  checkFrequencyRange(steps.fromMhz);
  checkFrequencyRange(steps.toMhz);
  if (steps.toMhz < steps.fromMhz) throw InputError("--to must not be below --from");
  std::vector<float> frequencies;
  const double from = steps.fromMhz, to = steps.toMhz;
  if (steps.stepMhz) {
    const DecimalSteps decimal =
        decimalSteps(steps.fromMhz, static_cast<float>(*steps.stepMhz), steps.toMhz);
    const long long count = (decimal.last - decimal.first) / decimal.stride + 1;
    if (count > 100000000) throw InputError("--step gives more than 100000000 points");
    for (long long i = 0; i < count; ++i) frequencies.push_back(decimal.at(i));
  } else {
    if (steps.points < 1 || steps.points > 100000000)
      throw InputError("--points must be from 1 to 100000000");
    for (int i = 0; i < steps.points; ++i) {
      const double share = steps.points == 1 ? 0 : static_cast<double>(i) / (steps.points - 1);
      const double mhz =
          steps.logarithmic ? from * std::pow(to / from, share) : from + (to - from) * share;
      frequencies.push_back(static_cast<float>(i == steps.points - 1 ? to : mhz));
    }
  }
  return frequencies;
}

std::vector<int> selectedCables(const Selection& selection) {
  const int last = selection.mode == CalcMode::InsertionLossMode ? Catalogue::vswrGroupCount
                                                                 : CableCatalogue::cableCount;
  if (selection.cables.empty()) {
    std::vector<int> all;
    for (int cable = 1; cable <= last; ++cable) all.push_back(cable);
    return all;
  }
  for (int cable : selection.cables) {
    if (cable > last) {
      throw InputError(
          fmt::format("cable {} has no VSWR data: insertion loss covers cables 1 to 13", cable));
    }
  }
  return selection.cables;
}

void writeSweep(std::ostream& out, const Catalogue& catalogue, const Selection& selection,
                const std::vector<float>& frequencies, Format format) {
  const std::vector<int> cables = selectedCables(selection);
  const bool il = selection.mode == CalcMode::InsertionLossMode;
  if (il) {
    for (float mhz : frequencies) {
      checkConnectorFrequency(catalogue, selection.connectors->first, mhz);
      checkConnectorFrequency(catalogue, selection.connectors->second, mhz);
    }
  }
  JobSpec job = checkedJob(catalogue, Frequency{frequencies.front(), "", FrequencyUnit::MHz},
                           selection.length, selection.connectors);

  if (format == Format::Json) {
    nlohmann::ordered_json document;
    document["mode"] = il ? "insertion-loss" : "attenuation";
    document["length"] = {{"value", std::stod(fmt::format("{}", job.lengthValue))},
                          {"unit", job.lengthUnit == LengthUnit::Metres ? "m" : "ft"}};
    if (il) {
      document["connectors"] = {
          catalogue.connectors[static_cast<std::size_t>(job.connector1)].name,
          catalogue.connectors[static_cast<std::size_t>(job.connector2)].name};
    }
    document["lengthClass"] = job.lengthClass;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (float mhz : frequencies) {
      job.frequencyMhz = mhz;
      deriveGridAndClass(catalogue, job);
      for (int cable : cables) {
        const ResultRow row = computeResultRow(catalogue, job, selection.mode, cable);
        nlohmann::ordered_json entry = {{"frequencyMhz", std::stod(fmt::format("{}", mhz))},
                                        {"cable", cable},
                                        {"name", row.name},
                                        {"status", statusName(row.status)}};
        if (row.status == RowStatus::Values) {
          entry["attenuationPer100"] = hundredths(row.attenuationPer100);
          entry["totalAttenuation"] = hundredths(row.totalAttenuation);
          if (il) entry["insertionLoss"] = hundredths(row.insertionLoss);
          entry["efficiency"] = hundredths(row.efficiency);
        }
        rows.push_back(std::move(entry));
      }
    }
    document["rows"] = std::move(rows);
    out << document.dump(2) << '\n';
    return;
  }

  CsvWriter csv(out);
  csv.room(256);
  csv.text(il ? "frequencyMhz,cable,name,status,attenuationPer100,totalAttenuation,insertionLoss,"
                "efficiency"
              : "frequencyMhz,cable,name,status,attenuationPer100,totalAttenuation,efficiency");
  csv.lineEnd();
  // For each cable what follows the frequency on its line: ",cable,name,ok," before values, and the
  // whole rest of a line that shows the frequency too high.
  std::vector<std::string> okFields, tooHighLines;
  for (int cable : cables) {
    const CableRecord& record = catalogue.cables.cable(cable);
    const std::string start =
        fmt::format(",{},{},", cable, csvField(il ? record.premiumName : record.standardName));
    okFields.push_back(start + "ok,");
    tooHighLines.push_back(start + "frequency-too-high" + (il ? ",,,," : ",,,") + "\r\n");
  }
  constexpr std::size_t longestLine =
      200;  // a frequency, a cable, a name, its status and four values
  for (float mhz : frequencies) {
    job.frequencyMhz = mhz;
    deriveGridAndClass(catalogue, job);
    char digits[24];  // a float is at most 15 characters, so the text stays in the string itself
    const std::string frequencyField(digits,
                                     std::to_chars(digits, digits + sizeof digits, mhz).ptr);
    for (std::size_t i = 0; i < cables.size(); ++i) {
      const ResultRow row = computeResultRow(catalogue, job, selection.mode, cables[i]);
      csv.room(longestLine);
      csv.text(frequencyField);
      if (row.status == RowStatus::FrequencyTooHigh) {
        csv.text(tooHighLines[i]);
        continue;
      }
      if (row.status == RowStatus::Values) {
        csv.text(okFields[i]);
        csv.hundredths(row.attenuationPer100);
        csv.character(',');
        csv.hundredths(row.totalAttenuation);
        if (il) {
          csv.character(',');
          csv.hundredths(row.insertionLoss);
        }
        csv.character(',');
        csv.hundredths(row.efficiency);
      } else {
        csv.text(std::string_view(okFields[i]).substr(0, okFields[i].size() - 3));
        csv.text(statusName(row.status));
        csv.text(il ? ",,,," : ",,,");
      }
      csv.lineEnd();
    }
  }
}

}  // namespace quillons
