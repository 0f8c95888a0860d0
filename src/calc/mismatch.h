#pragma once

#include <optional>

namespace quillons {

// The size of the reflection coefficient of an SWR, |G| = (S - 1) / (S + 1), and the SWR of one,
// (1 + |G|) / (1 - |G|).
double reflectionOfSwr(double swr);
double swrOfReflection(double reflection);
// The SWR of a load given by its return loss in dB: |G| = 10^(-RL / 20).
double swrOfReturnLoss(double returnLossDb);

// What a load of SWR S at the far end does to an assembly whose matched loss ML is the loss as the
// table shows it. With rL = (S - 1) / (S + 1) and a = 10^(ML / 10) the total loss is
// TL = 10 log10((a^2 - rL^2) / (a (1 - rL^2))) dB, the reflection at the input rIn = rL / a.
struct LoadMismatch {
  float loadSwr = 1;            // S
  float totalLossWithLoad = 0;  // TL in dB, rounded by the tables' rule
  float mismatchLoss = 0;       // the shown TL less ML, so that the two add up to the hundredth
  float inputSwr = 1;           // (1 + rIn) / (1 - rIn), rounded
  double inputReflection = 0;   // rIn unrounded: the share of the power sent back is rIn^2
};

// From ML and S as the tables show and take them (ML to the hundredth, S from 1 to 100).
LoadMismatch loadMismatch(float matchedLossDb, float loadSwr);

// With a power fed in: what the input sends back, P rIn^2, and what reaches the load,
// P 10^(-TL / 10) from the shown TL, in watts to four decimals and dBm to two, as the power out is
// shown (with S = 1 the power to the load is the power out).
struct MismatchPowers {
  double reflectedWatts = 0;
  std::optional<double> reflectedDbm;  // none when nothing comes back: 0 W has no level in dBm
  double toLoadWatts = 0;
  double toLoadDbm = 0;
};
MismatchPowers mismatchPowers(double wattsIn, const LoadMismatch& mismatch);

}  // namespace quillons
