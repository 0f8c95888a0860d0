#include "calc/two_port.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillons {
namespace {

TEST(ReflectionMagnitude, FromVswrAndZeroForAMatchedEnd) {
  EXPECT_DOUBLE_EQ(reflectionMagnitude(1.5), 0.2);
  EXPECT_DOUBLE_EQ(reflectionMagnitude(3.0), 0.5);
  EXPECT_DOUBLE_EQ(reflectionMagnitude(1.0), 0.0);
  EXPECT_DOUBLE_EQ(reflectionMagnitude(0.0), 0.0);  // no VSWR given
}

TEST(AssemblyTwoPort, LossSetsTheMagnitudeAndDelayThePhase) {
  // 6.0206 dB halves the voltage; 2.5 ns at 100 MHz is a quarter of a period: -90 degrees.
  const TwoPortPoint point = assemblyTwoPort(100, 20 * std::log10(2.0), 2.5e-9, 1.5, 1.0);
  EXPECT_NEAR(point.s21.real(), 0, 1e-12);
  EXPECT_NEAR(point.s21.imag(), -0.5, 1e-12);
  EXPECT_EQ(point.s12, point.s21);
  EXPECT_DOUBLE_EQ(point.s11.real(), 0.2);
  EXPECT_DOUBLE_EQ(point.s11.imag(), 0.0);
  EXPECT_DOUBLE_EQ(std::abs(point.s22), 0.0);
}

TEST(AssemblyTwoPort, NoLossNoDelayIsAThrough) {
  const TwoPortPoint point = assemblyTwoPort(2400, 0, 0, 1, 1);
  EXPECT_DOUBLE_EQ(point.s21.real(), 1.0);
  EXPECT_DOUBLE_EQ(point.s21.imag(), 0.0);
}

}  // namespace
}  // namespace quillons
