/*
 * Turns a cable number into what the loss steps read, by one branch for built-in cables and one
 * for the user's. Look-ups by name and the lists per mode walk the same numbering, built-in cables
 * first.
 */
#include "calc/cable_set.h"

#include "base/text_services.h"
#include "calc/job_rules.h"
#include "calc/loss.h"

namespace quillons {
CableCurve CableSet::curve(int cable) const {
  if (!isUser(cable)) {
    const CableRecord& record = catalogue_->cables.cable(cable);
    // Record 0 holds the reference frequencies, so all built-in curves share it as their frequency
    // axis.
    CableCurve curve{catalogue_->cables.records[0].values, record.values, record.maxFrequency};
    // Built-in cable n uses table n; cables after 13 keep the null table and the limit 0.
    if (cable <= Catalogue::vswrGroupCount) {
      curve.vswrGroup = &catalogue_->vswrGroups[static_cast<std::size_t>(cable)];
      curve.vswrLimit = record.maxFrequency;
    }
    return curve;
  }
  const UserCable& own = userCable(cable);
  CableCurve curve{own.frequencies, own.values, own.maxFrequency};
  if (own.vswrGroup != 0) {
    // The table of group g was measured on built-in cable g and reaches as far as its rating.
    curve.vswrGroup = &catalogue_->vswrGroups[static_cast<std::size_t>(own.vswrGroup)];
    curve.vswrLimit = catalogue_->cables.cable(own.vswrGroup).maxFrequency;
  }
  return curve;
}

std::optional<int> CableSet::find(std::string_view name) const {
  // The lowest number wins, so a built-in cable is found before a user cable of the same name.
  for (int cable = 1; cable <= count(); ++cable) {
    if (sameIgnoringCase(name, premiumName(cable)) || sameIgnoringCase(name, standardName(cable)))
      return cable;
  }
  return std::nullopt;
}

std::vector<int> CableSet::cablesOf(CalcMode mode) const {
  std::vector<int> cables;
  // The qualifier is needed: inside the class, the plain name means this member.
  const CableRange builtIn = quillons::cablesOf(mode);
  for (int cable = builtIn.first; cable <= builtIn.last; ++cable) cables.push_back(cable);
  for (int cable = CableCatalogue::cableCount + 1; cable <= count(); ++cable)
    cables.push_back(cable);
  return cables;
}

ResultRow CableSet::row(const JobSpec& job, CalcMode mode, int cable) const {
  return RowCalculator(*this, job, mode).row(cable);
}

}  // namespace quillons
