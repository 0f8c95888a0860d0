#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillons {

// What a user may give the tools and the page, in one place: the readers of catalogue and link
// files, the readers of values, the tool's help and the page all take them from here.

// Every number is stored as a float and written in forms of at most seven significant digits
// (the plain number form), so a number given may have no more: with them it reads back as given.
constexpr int keptDigits = 7;

// The largest value a result may reach and still be written to the hundredth with every digit
// kept: 99999.99 has the seven digits.
constexpr float largestExactResult = 100000;

// The longest assembly: at the catalogue's highest loss (33.30 dB per 100 ft, 109.26 dB per
// 100 m) its total stays below largestExactResult.
constexpr float longestFeet = 300000;
constexpr float longestMetres = 91500;

// A user cable's attenuation, in dB per 100 ft: at most the built-in catalogue's highest, so that
// at the longest length every total and insertion loss of it stays below largestExactResult too.
constexpr float highestUserAttenuation = 33.30f;
// The frequencies of a user cable's points and its rating: above 0 and at most this, in MHz. The
// calculator goes up to 20000 MHz; a point beyond it only serves the interpolation up to there.
constexpr float highestUserFrequencyMhz = 100000;

// The load at the end of an assembly (--load-swr), as its SWR to 1: from a matched load to one that
// sends back nearly all the power.
constexpr float lowestLoadSwr = 1;
constexpr float highestLoadSwr = 100;
// The same load by its return loss (--load-return-loss), in dB. The return loss of an SWR of 100 is
// 20 log10(101 / 99) = 0.17373 dB; the limit is that rounded up at its fourth decimal, so that
// every return loss taken gives an SWR within the range. From 100 dB on the SWR is 1.00 to the last
// digit.
constexpr float lowestLoadReturnLossDb = 0.1738f;
constexpr float highestLoadReturnLossDb = 100;

// A cable's velocity factor: the share of the speed of light at which a signal runs along it.
constexpr float lowestVelocityFactor = 0.5f;
constexpr float highestVelocityFactor = 1;

// A user cable's power rating, in average watts at each of its points: from what the tables show
// to the hundredth to a rating no coaxial cable reaches, within the seven digits of a value.
constexpr float lowestRatedWatts = 0.01f;
constexpr float highestRatedWatts = 1000000;

// A catalogue or link file: read no further than this, so that a device or a pipe without end is
// refused after 4 MiB.
constexpr std::size_t largestFileBytes = 4u << 20;
// No format of ours nests more than four deep; a deeper value is refused before it is parsed.
constexpr int deepestJsonNesting = 64;
// The page lists every cable and recomputes them at each key; beyond a few hundred a key would
// take longer than the eye waits.
constexpr std::size_t mostUserCables = 250;
constexpr std::size_t mostLinkSegments = 100;
constexpr std::size_t mostFixedLosses = 100;
// The points of a fixed loss that changes with frequency: a few bands' figures from a data sheet.
constexpr std::size_t mostLossPoints = 100;
// The frequencies of a link across frequency: each row computes every segment again.
constexpr int mostLinkSweepPoints = 100000;
// The page's Link view computes and lists its whole range again at each key: at a hundred thousand
// rows a key takes twenty seconds, at two thousand a tenth of one. More goes through the tool.
constexpr int mostPageLinkRangePoints = 2000;
// A fixed loss's label, in characters: it stands in one column of the link's text table.
constexpr std::size_t longestLabel = 40;

// The points of one sweep or plot, by --points or as --step gives them: a sweep writes each as
// it is computed, so the limit keeps only its time in bounds.
constexpr int mostSweepPoints = 100000000;

// A refusal quotes at most this many characters of a bad value, then "…".
constexpr std::size_t quotedCharacters = 60;
// A file's problems are listed up to this many, then counted, so a file of a million faults is
// still a short message.
constexpr std::size_t mostProblemsListed = 20;

// Why a file larger than largestFileBytes is refused, and the refusal with the file's name.
std::string fileTooLargeProblem();
std::string fileTooLargeRefusal(std::string_view file);

// The limits as the tool's help states them, one paragraph.
std::string limitsHelpText();

// The ranges of the options that go with a loss, as their help states them.
std::string loadSwrHelpText();
std::string loadReturnLossHelpText();
std::string velocityFactorHelpText();

}  // namespace quillons
