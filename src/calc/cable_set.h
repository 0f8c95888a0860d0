#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calc/cable_curve.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"
#include "catalogue/user_catalogue.h"

namespace quillons {

// The cables a command lists and computes: the built-in 25, then the user's own, numbered on from
// 26 in the order of their file. Every row goes through the same calculation steps; the built-in
// cables' rows are the screens' rows.
class CableSet {
 public:
  // The built-in cables alone, which is what a catalogue stands for wherever a set is asked for.
  CableSet(const Catalogue& catalogue) : catalogue_(&catalogue) {}  // NOLINT: implicit on purpose
  // Both outlive the set.
  CableSet(const Catalogue& catalogue, const UserCatalogue& user)
      : catalogue_(&catalogue), user_(&user) {}

  const Catalogue& catalogue() const { return *catalogue_; }
  // The user's catalogue, or nothing when none was given.
  const UserCatalogue* user() const { return user_; }

  int count() const {
    return CableCatalogue::cableCount + (user_ ? static_cast<int>(user_->cables.size()) : 0);
  }
  bool isUser(int cable) const { return cable > CableCatalogue::cableCount; }
  // The premium name in insertion-loss mode, the standard name in attenuation mode; a user
  // cable has one name for both.
  std::string_view name(int cable, CalcMode mode) const {
    if (isUser(cable)) return userCable(cable).name;
    const CableRecord& record = catalogue_->cables.cable(cable);
    return mode == CalcMode::InsertionLossMode ? record.premiumName : record.standardName;
  }
  std::string_view premiumName(int cable) const { return name(cable, CalcMode::InsertionLossMode); }
  std::string_view standardName(int cable) const { return name(cable, CalcMode::AttenuationMode); }
  float maxFrequency(int cable) const {
    return isUser(cable) ? userCable(cable).maxFrequency
                         : catalogue_->cables.cable(cable).maxFrequency;
  }
  // 1-13, or 0 for a cable without connector data.
  int vswrGroup(int cable) const {
    if (isUser(cable)) return userCable(cable).vswrGroup;
    return cable <= Catalogue::vswrGroupCount ? cable : 0;
  }
  CableCurve curve(int cable) const;
  // A user cable's own velocity factor and power rating, as its file gives them; the built-in
  // catalogue has neither.
  std::optional<float> velocityFactor(int cable) const {
    return isUser(cable) ? userCable(cable).velocityFactor : std::nullopt;
  }
  std::span<const PowerRatingPoint> powerRating(int cable) const {
    if (!isUser(cable)) return {};
    return userCable(cable).powerRating;
  }

  // The cable of this name, in any case: a built-in cable by either of its names.
  std::optional<int> find(std::string_view name) const;

  // The cables a mode lists, in order: in insertion-loss mode the built-in cables with VSWR data
  // (1-13) and every user cable (those without connector data say so), else all of them.
  std::vector<int> cablesOf(CalcMode mode) const;

  // One row, as computeResultRow gives it for a built-in cable; a sweep keeps a RowCalculator.
  ResultRow row(const JobSpec& job, CalcMode mode, int cable) const;

 private:
  // Inline, with the accessors above: a sweep asks them for every row.
  const UserCable& userCable(int cable) const {
    return user_->cables[static_cast<std::size_t>(cable - CableCatalogue::cableCount - 1)];
  }

  const Catalogue* catalogue_;  // a pointer, so that a set can be copied and assigned
  const UserCatalogue* user_ = nullptr;
};

}  // namespace quillons
