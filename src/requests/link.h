#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cable_set.h"
#include "calc/job.h"
#include "calc/loss_points.h"
#include "calc/result_row.h"
#include "requests/after_loss.h"
#include "requests/inputs.h"

namespace quillons {

// One assembly of a link, as given.
struct SegmentRequest {
  int cable = 0;
  Length length;
  int connector1 = 1;  // at the end that faces the segment before
  int connector2 = 1;  // at the end that faces the segment after
};

// A loss the user names and gives in dB: a splitter, a lightning arrester; the same at every
// frequency, or at points of its own between which it is interpolated.
struct FixedLoss {
  float db = 0;                   // when it has no points
  std::vector<LossPoint> points;  // two or more, in increasing frequency
  std::string label;
};

// The loss in dB at a frequency: db, or the points interpolated to the hundredth. Refuses a
// frequency outside the points, naming the loss (who) and the range it has values in.
float fixedLossAt(const FixedLoss& loss, float mhz, std::string_view who);

// A chain of assemblies at one frequency, joined in order, the fixed losses added to their sum.
struct LinkRequest {
  Frequency frequency;
  std::vector<SegmentRequest> segments;
  std::vector<FixedLoss> losses;
  std::optional<double> powerWatts;  // the power fed in, when asked for
  std::string powerText;             // as given, so that a written link reads back in its words
  AfterLossRequest afterLoss;        // the load at its far end, a velocity factor
  AfterLossArguments afterLossText;  // as given, for the same reason
};

// One segment computed exactly as the insertion-loss table computes its assembly.
struct LinkSegment {
  SegmentRequest request;
  JobSpec job;
  ResultRow row;
  // The VSWR of each end as the insertion loss used it: its connector, the cable's VSWR group,
  // the segment's length class and the frequency's band.
  float vswr1 = 0;
  float vswr2 = 0;
  LossBreakdown breakdown;  // the parts of its insertion loss
  CableFigures figures;     // its delay, with a velocity factor
};

// Where segment n's end 2 meets segment n + 1's end 1. With the reflection coefficients
// |G| = (VSWR - 1) / (VSWR + 1) of the two facing ends, the mismatch can move the link's loss by
// 20 log10(1 - |Ga||Gb|) to 20 log10(1 + |Ga||Gb|) dB.
struct LinkJunction {
  int after = 0;  // the segment before the junction, 1 or more
  float vswrA = 0, vswrB = 0;
  double reflectionA = 0, reflectionB = 0;
  double lessDb = 0;  // 20 log10(1 + |Ga||Gb|): how much lower the loss may be
  double moreDb = 0;  // -20 log10(1 - |Ga||Gb|): how much higher
};

struct PowerLevel {
  double watts = 0;
  double dbm = 0;
};

struct LinkResult {
  LinkRequest request;
  std::vector<LinkSegment> segments;
  std::vector<LinkJunction> junctions;
  std::vector<float> lossesDb;  // each fixed loss at the link's frequency, as fixedLossAt gives it
  // The sum of the segments' shown insertion losses and the fixed losses, summed exactly and then
  // rounded half up to hundredths.
  float totalLoss = 0;
  float efficiency = 0;  // percent, from totalLoss by the rule of every row
  // totalLoss less every junction's lessDb, and with every junction's moreDb, to hundredths.
  float lowestLoss = 0;
  float highestLoss = 0;
  std::optional<PowerLevel> powerIn, powerOut, powerOutLowest, powerOutHighest;
  // The load's mismatch on the shown total loss (the fixed losses' too, which it passes through).
  std::optional<LoadFigures> load;
  // The whole chain's delay, from the sum of the segments' unrounded delays: only when every
  // segment has a velocity factor.
  std::optional<ElectricalLength> electricalLength;
};

// A link's total at its frequency, as every output gives it: of one link, or of each frequency of
// a link across frequency.
struct LinkTotal {
  float mhz = 0;
  float totalLoss = 0;
  float efficiency = 0;
  float lowestLoss = 0;
  float highestLoss = 0;
  std::optional<PowerLevel> powerOut, powerOutLowest, powerOutHighest;
  std::optional<LoadFigures> load;
  std::optional<ElectricalLength> electricalLength;
};
LinkTotal totalOf(const LinkResult& link);

// Computes the link, or refuses it with InputError: more segments or fixed losses than a link may
// have, a frequency outside the entry screen's range, a segment the insertion-loss table would
// refuse or leave without numbers, named by its number, or a loss that reaches
// largestExactResult, where it could no longer be shown to the hundredth. After each segment,
// computed is told how many are.
LinkResult computeLink(const CableSet& cables, const LinkRequest& request,
                       const std::function<void(std::size_t segments)>& computed = {});

// Refuses with InputError a link of more than mostLinkSegments segments or mostFixedLosses fixed
// losses: checked before any of them is read.
void checkLinkSize(std::size_t segments, std::size_t losses);

// "CABLE:LENGTH:CONN1,CONN2", the cable by number or name ("1:50ft:N,SMA", "RA20P-50:10m:N,DIN").
SegmentRequest parseSegment(std::string_view text, const CableSet& cables);
// "DB:LABEL" ("0.4:lightning arrester", "3.5dB:splitter"): a loss of 0 dB or more and its label;
// or "DB@FREQUENCY,DB@FREQUENCY,...:LABEL" ("0.2@100M,0.4@2.4G,0.9@6G:lightning arrester"), a loss
// at two or more frequencies in increasing order, each in the calculator's range.
FixedLoss parseFixedLoss(std::string_view text);
// The points of a loss checked whole: from two to mostLossPoints, each frequency in the
// calculator's range and above the one before. Refuses with InputError.
void checkLossPoints(const std::vector<LossPoint>& points);
// The count alone, checked before a list is read.
void checkLossPointCount(std::size_t count);
// Why a fixed loss's label (without the blanks at its ends) cannot stand on a line of every output
// and in a spreadsheet's cell, or nothing: it is empty, not UTF-8, holds a control or formatting
// character, has more than longestLabel characters, or would be read as a formula.
std::optional<std::string> labelProblem(std::string_view label);

}  // namespace quillons
