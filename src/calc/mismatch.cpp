#include "calc/mismatch.h"

#include <cmath>

#include "calc/rounding.h"

namespace quillons {
namespace {

float stored(double value) {
  return static_cast<float>(value);
}

}  // namespace

double reflectionOfSwr(double swr) {
  return (swr - 1) / (swr + 1);
}

double swrOfReflection(double reflection) {
  return (1 + reflection) / (1 - reflection);
}

double swrOfReturnLoss(double returnLossDb) {
  return swrOfReflection(std::pow(10.0, -returnLossDb / 20));
}

// TL = 10 log10((a^2 - rL^2) / (a (1 - rL^2))) is worked out as ML + 10 log10(1 - rIn^2) -
// 10 log10(1 - rL^2), which is the same quotient divided through by a: a^2 would overflow a double
// from ML = 1540 dB on, while rIn = rL 10^(-ML / 10) only fades towards 0.
LoadMismatch loadMismatch(float matchedLossDb, float loadSwr) {
  const double matched = decimalOf(matchedLossDb);
  const double loadReflection = reflectionOfSwr(decimalOf(loadSwr));
  const double inputReflection = loadReflection * std::pow(10.0, -matched / 10);
  const double total = matched + 10 * std::log10(1 - inputReflection * inputReflection) -
                       10 * std::log10(1 - loadReflection * loadReflection);
  LoadMismatch mismatch;
  mismatch.loadSwr = loadSwr;
  // Rounded in double and only then stored: near 100000 dB a float is 0.008 dB apart, enough to
  // move a hundredth if it were stored first, but the rounded value comes back from it.
  const double shownTotal = hundredthsOf(total);
  mismatch.totalLossWithLoad = stored(shownTotal);
  mismatch.mismatchLoss = stored(hundredthsOf(shownTotal - matched));
  mismatch.inputSwr = stored(hundredthsOf(swrOfReflection(inputReflection)));
  mismatch.inputReflection = inputReflection;
  return mismatch;
}

MismatchPowers mismatchPowers(double wattsIn, const LoadMismatch& mismatch) {
  const double levelIn = 10 * std::log10(wattsIn * 1000);
  const double reflected = wattsIn * mismatch.inputReflection * mismatch.inputReflection;
  const double totalLoss = decimalOf(mismatch.totalLossWithLoad);
  MismatchPowers powers;
  powers.reflectedWatts = tenThousandthsOf(reflected);
  if (reflected > 0) powers.reflectedDbm = hundredthsOf(10 * std::log10(reflected * 1000));
  powers.toLoadWatts = tenThousandthsOf(wattsIn * std::pow(10.0, -totalLoss / 10));
  powers.toLoadDbm = hundredthsOf(levelIn - totalLoss);
  return powers;
}

}  // namespace quillons
