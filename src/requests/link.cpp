/*
 * Computes a chain of cable assemblies and fixed losses at one frequency, and reads the parts of
 * such a chain from text. computeLink checks the request, computes the segments one by one, adds
 * up their losses in whole numbers, and then derives the mismatch range, power levels, load
 * figures and delay from that total. The parsers turn one option's text into a segment or a fixed
 * loss, and share their checks with other readers of links. A refusal is thrown as InputError, so
 * no half-computed link is returned, and nothing is kept between calls.
 */
#include "requests/link.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "calc/loss.h"
#include "requests/connector_offers.h"
#include "requests/job_builder.h"

namespace quillons {
namespace {

// Rounds halves upwards, below zero too: -0.125 becomes -0.12. The lowest loss does go below zero
// when the junctions' lessDb add up to more than the total.
float toHundredths(double value) {
  return static_cast<float>(std::floor(value * 100 + 0.5) / 100);
}

// A fixed loss counted exactly, in billionths of a dB: it was given with at most seven significant
// digits, which its shortest float text gives back, and below 100000 dB, so that every loss of up
// to nine decimals is a whole number of them and a hundred such sums stay far inside 64 bits.
constexpr long long perDb = 1000000000;
// Going through the text drops the float's own error: 0.4f is 0.400000006 as a double and would
// give 400000006 units, while "0.4" gives 400000000.
long long exactUnits(float db) {
  const std::string shortest = fmt::format("{}", db);
  return std::llround(std::strtod(shortest.c_str(), nullptr) * static_cast<double>(perDb));
}

// Expects zero or more, since the remainder of a negative number would carry a sign of its own. 5
// gives "0.05".
std::string hundredthsShown(long long hundredths) {
  return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

// A VSWR of 1 gives 0, 1.5 gives 0.2 and 3 gives 0.5. From 1 up the result stays below 1, which
// keeps the logarithm of 1 - product finite in computeLink.
double reflection(float vswr) {
  return (static_cast<double>(vswr) - 1) / (static_cast<double>(vswr) + 1);
}

// Needs watts above zero for the logarithm. 10 W less 3 dB is 40 - 3 = 37 dBm, or about 5.01 W.
PowerLevel levelAfter(double wattsIn, double lossDb) {
  return {wattsIn * std::pow(10.0, -lossDb / 10), 10 * std::log10(wattsIn * 1000) - lossDb};
}

// Fills the segment in steps that lean on each other: the job, then the row made from it, then the
// VSWRs and breakdown, which need a row with numbers. index counts from 0, but refusals name the
// segment from 1.
LinkSegment computeSegment(const CableSet& cables, const LinkRequest& request, std::size_t index) {
  const SegmentRequest& given = request.segments[index];
  const std::string name(cables.premiumName(given.cable));
  const std::string who = fmt::format("segment {} ({})", index + 1, name);
  LinkSegment segment{given, {}, {}, 0, 0, {}, {}};
  try {
    segment.job = checkedJob(cables.catalogue(), request.frequency, given.length,
                             std::pair(given.connector1, given.connector2));
  } catch (const InputError& error) {
    throw InputError(fmt::format("{}: {}", who, error.what()));
  }
  // Has to come before endVswr, which dereferences the cable's VSWR group. A user cable is not
  // asked for a group number here.
  if (!cables.isUser(given.cable) && cables.vswrGroup(given.cable) == 0) {
    throw InputError(fmt::format("{}: {}", who, noVswrDataRefusal(given.cable)));
  }
  segment.row = cables.row(segment.job, CalcMode::InsertionLossMode, given.cable);
  // Every status but Values throws, so the code after the switch can count on a row with numbers.
  // A new status needs a case here, or it would pass as one with values.
  switch (segment.row.status) {
    case RowStatus::Values:
      break;
    case RowStatus::FrequencyTooHigh:
      throw InputError(fmt::format("{}: FREQUENCY TOO HIGH: the cable is rated to {} MHz", who,
                                   cables.maxFrequency(given.cable)));
    case RowStatus::ConnectorNotAvailable:
      throw InputError(
          fmt::format("{}: {}", who,
                      unavailableConnectorsText(cables, segment.job, segment.row, "this cable")));
    case RowStatus::NoConnectorData:
      throw InputError(fmt::format("{}: {}", who, trimBlanks(segment.row.message)));
  }
  const CableCurve curve = cables.curve(given.cable);
  // Both ends share the job's length class and frequency and differ only in the connector.
  const auto endVswr = [&](int connector) {
    return *lookupEndVswr(*curve.vswrGroup, connector, segment.job.lengthClass,
                          segment.job.frequencyMhz);
  };
  segment.vswr1 = endVswr(given.connector1);
  segment.vswr2 = endVswr(given.connector2);
  segment.breakdown = lossBreakdown(cables, segment.job, segment.row);
  // A link holds no cable's rating against its power: what reaches each segment is less than the
  // power fed in, and the link does not say how much.
  segment.figures = cableFigures(cables, given.cable, given.length, segment.job.frequencyMhz,
                                 std::nullopt, request.afterLoss.velocityFactor);
  return segment;
}

}  // namespace

// Takes counts rather than lists, so that a reader can call it before it parses any element. A
// link of exactly the greatest size passes.
void checkLinkSize(std::size_t segments, std::size_t losses) {
  if (segments > mostLinkSegments) {
    throw InputError(
        fmt::format("a link has at most {} segments (not {})", mostLinkSegments, segments));
  }
  if (losses > mostFixedLosses) {
    throw InputError(
        fmt::format("a link has at most {} fixed losses (not {})", mostFixedLosses, losses));
  }
}

LinkResult computeLink(const CableSet& cables, const LinkRequest& request,
                       const std::function<void(std::size_t segments)>& computed) {
  checkLinkSize(request.segments.size(), request.losses.size());
  checkFrequencyRange(request.frequency.mhz);
  if (request.segments.empty()) throw InputError("a link needs at least one segment");
  LinkResult link;
  link.request = request;
  // Progress is told after a segment succeeds, so a refused segment ends the work without a call
  // of its own.
  for (std::size_t i = 0; i < request.segments.size(); ++i) {
    link.segments.push_back(computeSegment(cables, request, i));
    if (computed) computed(i + 1);
  }

  // The sum of what the tables show, each segment's insertion loss to its hundredth, and of the
  // fixed losses as given, in whole units, so that no float or double rounding can move it.
  long long units = 0;
  // The row holds its loss as a whole number of hundredths, each worth 10000000 units: 123
  // hundredths add 1230000000.
  for (const LinkSegment& segment : link.segments)
    units += static_cast<long long>(segment.row.hundredths.insertionLoss) * (perDb / 100);
  for (std::size_t i = 0; i < request.losses.size(); ++i) {
    const FixedLoss& loss = request.losses[i];
    link.lossesDb.push_back(fixedLossAt(loss, request.frequency.mhz,
                                        fmt::format("fixed loss {} ({})", i + 1, loss.label)));
    units += exactUnits(link.lossesDb.back());
  }
  // Adds half a hundredth and lets the division cut off the rest. Losses of 1.23 and 0.125 dB make
  // 1355000000 units, which gives 136 hundredths, or 1.36 dB.
  const long long hundredths = (units + perDb / 200) / (perDb / 100);
  // Compared in whole hundredths before the result becomes a float; a total equal to the limit is
  // refused as well.
  if (hundredths >= static_cast<long long>(largestExactResult) * 100) {
    throw InputError(fmt::format(
        "the link's total loss, {} dB, reaches {} dB, beyond which a loss is not shown to the "
        "hundredth",
        hundredthsShown(hundredths), largestExactResult));
  }
  link.totalLoss = static_cast<float>(static_cast<double>(hundredths) / 100);
  link.efficiency = efficiencyPercent(link.totalLoss);

  double less = 0, more = 0;
  // Written as i + 1 < size because size - 1 would wrap for an empty list. A single segment has no
  // junction, and its lowest and highest losses equal the total.
  for (std::size_t i = 0; i + 1 < link.segments.size(); ++i) {
    LinkJunction junction;
    junction.after = static_cast<int>(i) + 1;
    junction.vswrA = link.segments[i].vswr2;
    junction.vswrB = link.segments[i + 1].vswr1;
    junction.reflectionA = reflection(junction.vswrA);
    junction.reflectionB = reflection(junction.vswrB);
    // Two facing ends of VSWR 1.5 give 0.2 * 0.2 = 0.04, so the loss may be 0.341 dB lower or
    // 0.355 dB higher.
    const double product = junction.reflectionA * junction.reflectionB;
    junction.lessDb = 20 * std::log10(1 + product);
    junction.moreDb = -20 * std::log10(1 - product);
    // Plain sums assume that all junctions pull the same way at once, which makes the two results
    // outer bounds.
    less += junction.lessDb;
    more += junction.moreDb;
    link.junctions.push_back(junction);
  }
  link.lowestLoss = toHundredths(static_cast<double>(link.totalLoss) - less);
  link.highestLoss = toHundredths(static_cast<double>(link.totalLoss) + more);
  // A total just under the limit passes the first check and can still reach it here.
  if (link.highestLoss >= largestExactResult) {
    throw InputError(fmt::format(
        "with the mismatch at its junctions the link's loss reaches {} dB, beyond which a loss is "
        "not shown to the hundredth",
        largestExactResult));
  }

  // The names cross over: the highest loss leaves the lowest power. The input is the same formula
  // with a loss of 0.
  if (request.powerWatts) {
    link.powerIn = levelAfter(*request.powerWatts, 0);
    link.powerOut = levelAfter(*request.powerWatts, link.totalLoss);
    link.powerOutLowest = levelAfter(*request.powerWatts, link.highestLoss);
    link.powerOutHighest = levelAfter(*request.powerWatts, link.lowestLoss);
  }
  if (request.afterLoss.load)
    link.load = loadFigures(*request.afterLoss.load, link.totalLoss, request.powerWatts);
  double delay = 0;
  bool everyDelay = true;
  for (const LinkSegment& segment : link.segments) {
    // One segment without an electrical length is enough to drop the chain's, since a partial sum
    // would look like the whole delay.
    everyDelay = everyDelay && segment.figures.electricalLength.has_value();
    delay += segment.figures.delaySeconds;
  }
  if (everyDelay) link.electricalLength = electricalLength(delay, request.frequency.mhz);
  return link;
}

// The values are matched to LinkTotal's fields by position, and neighbours share a type, so a
// changed order would compile unnoticed.
LinkTotal totalOf(const LinkResult& link) {
  return {link.request.frequency.mhz,
          link.totalLoss,
          link.efficiency,
          link.lowestLoss,
          link.highestLoss,
          link.powerOut,
          link.powerOutLowest,
          link.powerOutHighest,
          link.load,
          link.electricalLength};
}

// "1:50ft:N,SMA" splits at its last two colons into "1", "50ft" and "N,SMA"; "A:B:50ft:N,SMA"
// gives the cable "A:B".
SegmentRequest parseSegment(std::string_view text, const CableSet& cables) {
  // From the right: a user cable's name may hold a colon, a length or a connector never does.
  const auto last = text.rfind(':');
  // A colon at position 0 is handled apart, because last - 1 would wrap round and the search would
  // find the same colon again.
  const auto middle = last == std::string_view::npos || last == 0 ? std::string_view::npos
                                                                  : text.rfind(':', last - 1);
  const std::string_view connectors =
      last == std::string_view::npos ? std::string_view() : text.substr(last + 1);
  if (middle == std::string_view::npos ||
      std::count(connectors.begin(), connectors.end(), ',') != 1) {
    throw InputError(fmt::format(
        "\"{}\" is not CABLE:LENGTH:CONN1,CONN2 (for example 1:50ft:N,SMA)", excerpt(text)));
  }
  SegmentRequest segment;
  // A middle colon implies a last one, so both positions are valid here. The length may still be
  // empty, as in "1::N,SMA", and is left to parseLength.
  segment.cable = parseCable(text.substr(0, middle), cables);
  segment.length = parseLength(text.substr(middle + 1, last - middle - 1));
  const auto [first, second] = parseConnectorPair(connectors);
  segment.connector1 = first;
  segment.connector2 = second;
  return segment;
}

// Returns the end of a sentence that the caller begins with the label's name. The text is decoded
// first so that the limit counts characters, not bytes.
std::optional<std::string> labelProblem(std::string_view label) {
  if (label.empty()) return "must name the loss";
  const std::optional<std::u32string> characters = decodeUtf8(label);
  if (!characters) return "must be UTF-8 text";
  if (std::any_of(characters->begin(), characters->end(), isControlOrFormat))
    return "must be one line of text, without control or formatting characters";
  if (characters->size() > longestLabel)
    return fmt::format("must have at most {} characters (not {})", longestLabel,
                       characters->size());
  if (readsAsAFormula(label)) return std::string(formulaRefusal);
  return std::nullopt;
}

// Points take precedence, and db is then not looked at. The refusal takes the range from the first
// and last point, which relies on their increasing order.
float fixedLossAt(const FixedLoss& loss, float mhz, std::string_view who) {
  if (loss.points.empty()) return loss.db;
  if (const std::optional<float> db = interpolatedLoss(loss.points, mhz)) return *db;
  throw InputError(fmt::format(
      "{} has values from {} to {} MHz, not at {} MHz: give it a point at or beyond {} MHz", who,
      loss.points.front().mhz, loss.points.back().mhz, mhz, mhz));
}

void checkLossPointCount(std::size_t count) {
  if (count < 2 || count > mostLossPoints) {
    throw InputError(fmt::format(
        "a loss that changes with frequency needs from 2 to {} points (not {}); give a single "
        "loss as one number",
        mostLossPoints, count));
  }
}

void checkLossPoints(const std::vector<LossPoint>& points) {
  checkLossPointCount(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    checkFrequencyRange(points[i].mhz);
    // An equal frequency is refused like a falling one, so a frequency cannot have two losses.
    if (i > 0 && points[i].mhz <= points[i - 1].mhz) {
      throw InputError(
          fmt::format("the points of a loss must go up in frequency ({} MHz follows {} MHz)",
                      points[i].mhz, points[i - 1].mhz));
    }
  }
}

namespace {

// "100M" is read as "100MHz", as a data sheet writes it; the rest as every frequency.
Frequency lossPointFrequency(std::string_view text) {
  // A final "m" counts as mega in either case. "100MHz" and "2.4G" end in other letters and pass
  // unchanged.
  const std::string given = trimBlanks(text);
  if (!given.empty() && (given.back() == 'M' || given.back() == 'm'))
    return parseFrequency(given + "Hz", "--loss");
  return parseFrequency(given, "--loss");
}

std::vector<LossPoint> parseLossPoints(std::string_view text) {
  // Counted before any is read, so that a list of a million points is refused at once.
  checkLossPointCount(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  std::vector<LossPoint> points;
  std::size_t start = 0;
  // The bound includes the end of the text so that a trailing comma yields one more, empty piece,
  // which is refused for lacking an "@". After the last piece start is size + 1 and the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view point = text.substr(start, comma - start);
    const auto at = point.find('@');
    if (at == std::string_view::npos) {
      throw InputError(
          fmt::format("\"{}\" is not DB@FREQUENCY (for example 0.4@2.4G)", excerpt(point)));
    }
    points.push_back({lossPointFrequency(point.substr(at + 1)).mhz,
                      parseFixedLossDb(point.substr(0, at), "--loss")});
    start = comma + 1;
  }
  checkLossPoints(points);
  return points;
}

}  // namespace

// Splits at the first colon, so a label may hold colons itself: "0.4:a:b" has the label "a:b".
FixedLoss parseFixedLoss(std::string_view text) {
  const auto colon = text.find(':');
  const std::string refusal = fmt::format(
      "--loss \"{}\": give DB:LABEL, a loss of 0 dB or more and its name on one line (for "
      "example 0.4:lightning arrester)",
      excerpt(text));
  if (colon == std::string_view::npos) throw InputError(refusal);
  FixedLoss loss{0, {}, trimBlanks(text.substr(colon + 1))};
  // The label stands on a line of every output: one that could break it, or that has no words,
  // is refused as a DB:LABEL that was not given.
  const bool lineBreaking = std::any_of(loss.label.begin(), loss.label.end(), [](char c) {
    // Where char is signed, the bytes of a non-ASCII letter are negative and would count as below
    // 0x20 without the cast.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (loss.label.empty() || lineBreaking) throw InputError(refusal);
  if (const std::optional<std::string> problem = labelProblem(loss.label))
    throw InputError(fmt::format("--loss \"{}\": the label {}", excerpt(text), *problem));
  const std::string_view db = text.substr(0, colon);
  // Looked for only before the colon, so an "@" in the label does not turn a single loss into a
  // list of points.
  if (db.find('@') != std::string_view::npos) {
    try {
      loss.points = parseLossPoints(db);
    } catch (const InputError& error) {
      throw InputError(fmt::format("--loss \"{}\": {}", excerpt(text), error.what()));
    }
  } else {
    loss.db = parseFixedLossDb(db, "--loss");
  }
  return loss;
}

}  // namespace quillons
