#include "calc/loss.h"

#include <cmath>

#include "console/fixed_texts.h"

namespace quillons {
namespace {

float stored(double value) {
  return static_cast<float>(value);
}

ResultRow namedRow(const Catalogue& catalogue, CalcMode mode, int cable) {
  const CableRecord& record = catalogue.cables.cable(cable);
  ResultRow row;
  row.cableNumber = cable;
  row.name = mode == CalcMode::InsertionLossMode ? record.premiumName : record.standardName;
  return row;
}

}  // namespace

float roundHundredths(float x) {
  return stored(std::floor(static_cast<double>(x) * 100 + 0.5) / 100);
}

CableCurve builtInCurve(const Catalogue& catalogue, int cable) {
  const CableRecord& record = catalogue.cables.cable(cable);
  CableCurve curve{catalogue.cables.records[0].values, record.values, record.maxFrequency};
  if (cable <= Catalogue::vswrGroupCount) {
    curve.vswrGroup = &catalogue.vswrGroups[static_cast<std::size_t>(cable)];
    curve.vswrLimit = record.maxFrequency;
  }
  return curve;
}

ResultRow computeAttenuation(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                             int cable) {
  ResultRow row = namedRow(catalogue, mode, cable);
  computeCurveAttenuation(builtInCurve(catalogue, cable), job.gridUpper, job, row);
  return row;
}

void computeCurveAttenuation(const CableCurve& curve, int upper, const JobSpec& job,
                             ResultRow& row) {
  // A cable rated below the frequency shows only its message, so its values need not be computed.
  if (curve.maxFrequency < job.frequencyMhz) {
    row.status = RowStatus::FrequencyTooHigh;
    row.message = tooHighMessage;
    return;
  }

  const auto hi = static_cast<std::size_t>(upper);
  const auto lo = hi - 1;
  const double lowValue = curve.values[lo];
  const double lowFrequency = curve.frequencies[lo];
  const double highFrequency = curve.frequencies[hi];
  float per100 =
      stored(lowValue + (curve.values[hi] - lowValue) * (job.frequencyMhz - lowFrequency) /
                            (highFrequency - lowFrequency));
  if (job.lengthUnit == LengthUnit::Metres) {
    per100 = stored(static_cast<double>(per100) * feetPerUnit(LengthUnit::Metres));
  }
  const float total = stored(static_cast<double>(per100) * job.lengthValue / 100);

  row.attenuationPer100 = roundHundredths(per100);
  row.totalAttenuation = roundHundredths(total);
}

std::optional<float> lookupEndVswr(const VswrGroup& group, int connector, int lengthClass,
                                   float frequencyMhz) {
  const auto& bands =
      group.vswr[static_cast<std::size_t>(connector)][static_cast<std::size_t>(lengthClass)];
  float value = 0;
  for (std::size_t band = 1; band <= VswrGroup::bandCount; ++band) {
    if (group.bandStart[band] > frequencyMhz) break;
    value = bands[band];
    if (value == 0) return std::nullopt;
  }
  return value;
}

void computeInsertionLoss(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                          ResultRow& row) {
  computeCurveInsertionLoss(catalogue, builtInCurve(catalogue, row.cableNumber), job, mode, row);
}

void computeCurveInsertionLoss(const Catalogue& catalogue, const CableCurve& curve,
                               const JobSpec& job, CalcMode mode, ResultRow& row) {
  if (mode == CalcMode::InsertionLossMode) {
    // A table beyond the rating of the cable it was measured on would be invented data.
    if (curve.vswrGroup == nullptr || job.frequencyMhz > curve.vswrLimit) {
      row.status = RowStatus::NoConnectorData;
      row.message = noConnectorDataMessage;
      return;
    }
    const VswrGroup& group = *curve.vswrGroup;
    float halfReflection[3] = {0, 0, 0};
    const int connectors[3] = {0, job.connector1, job.connector2};
    for (int end = 1; end <= 2; ++end) {
      const std::optional<float> vswr =
          lookupEndVswr(group, connectors[end], job.lengthClass, job.frequencyMhz);
      if (!vswr) {
        row.unavailableCode += end;
        continue;
      }
      halfReflection[end] =
          stored((static_cast<double>(*vswr) - 1) / (2 * static_cast<double>(*vswr) + 2));
    }
    if (row.unavailableCode != 0) {
      row.status = RowStatus::ConnectorNotAvailable;
      row.message = catalogue.availabilityMessages[static_cast<std::size_t>(row.unavailableCode)];
      return;
    }
    const float reflection = stored(static_cast<double>(halfReflection[1]) + halfReflection[2]);
    const double squared = static_cast<double>(reflection) * reflection;
    row.reflectiveLoss = stored(10 * std::log(1 / (1 - squared)) / std::log(10.0));
    row.connectorLoss = stored(0.05 * std::sqrt(static_cast<double>(job.frequencyMhz) / 1000));
  }
  const float sum = stored(static_cast<double>(row.totalAttenuation) + row.reflectiveLoss +
                           static_cast<double>(row.connectorLoss));
  row.insertionLoss = roundHundredths(sum);
  row.efficiency = efficiencyPercent(row.insertionLoss);
}

float efficiencyPercent(float insertionLoss) {
  return stored(std::floor(10000 / std::pow(10.0, static_cast<double>(insertionLoss) / 10) + 0.5) /
                100);
}

ResultRow computeResultRow(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                           int cable) {
  // The steps of computeAttenuation and computeInsertionLoss, on a curve made once.
  const CableCurve curve = builtInCurve(catalogue, cable);
  ResultRow row = namedRow(catalogue, mode, cable);
  computeCurveAttenuation(curve, job.gridUpper, job, row);
  if (row.status != RowStatus::FrequencyTooHigh)
    computeCurveInsertionLoss(catalogue, curve, job, mode, row);
  return row;
}

}  // namespace quillons
