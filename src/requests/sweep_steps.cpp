/*
 * Turns floats into exact decimals and counts a sweep in whole units of them. The text of
 * shortestFixedText feeds both wholeHertz, which reads its digits into an integer, and
 * decimalSteps, which takes its unit from the number of decimals. DecimalSteps::at then derives
 * each frequency from its index alone, so rounding errors don't add up along a sweep.
 */
#include "requests/sweep_steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "requests/inputs.h"

namespace quillons {
namespace {

// The decimals of a float's shortest form: 0.25 has 2, 2400 none.
int decimalPlaces(float value) {
  const std::string shortest = shortestFixedText(value);
  const auto point = shortest.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(shortest.size() - point - 1);
}

int digitCount(long long units) {
  int digits = 0;
  for (; units > 0; units /= 10) ++digits;
  return digits;
}

}  // namespace

// As std::to_chars writes it in fixed form (the browser build's library has no floating-point
// to_chars): a whole number exactly, as its float holds it; any other its shortest digits, which
// are fmt's, with the point put where fmt writes an exponent.
std::string shortestFixedText(float value) {
  if (std::trunc(value) == value) return fmt::format("{:.0f}", value);
  char text[64];
  const std::string_view written(
      text, static_cast<std::size_t>(fmt::format_to_n(text, sizeof text, "{}", value).size));
  const auto e = written.find('e');
  if (e == std::string_view::npos) return std::string(written);
  const bool negative = written.front() == '-';
  std::string digits;
  int pointAt = 0;  // digits before the point
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (written[i] == '.')
      pointAt = static_cast<int>(digits.size());
    else
      digits += written[i];
  }
  // A single digit is written without a point (1e-05), so the point belongs after it.
  if (written.substr(0, e).find('.') == std::string_view::npos)
    pointAt = static_cast<int>(digits.size());
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
  std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1),
                  written.data() + written.size(), exponent);
  // 1.25e-07 has digits 125 and pointAt 1 - 7 = -6, giving 0.000000125.
  pointAt += exponent;
  std::string fixed = negative ? "-" : "";
  if (pointAt <= 0) {
    fixed += "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
    fixed += digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    fixed += digits.substr(0, static_cast<std::size_t>(pointAt)) + '.' +
             digits.substr(static_cast<std::size_t>(pointAt));
  }
  return fixed;
}

// Expects a frequency that isn't negative, as each character but the point is read as a digit.
unsigned long long wholeHertz(float mhz) {
  const std::string text = shortestFixedText(mhz);
  unsigned long long hertz = 0;
  int decimals = -1;  // digits after the point taken so far; -1 before the point
  bool up = false;
  for (const char c : text) {
    if (c == '.') {
      decimals = 0;
    } else if (decimals < 6) {
      hertz = hertz * 10 + static_cast<unsigned long long>(c - '0');
      if (decimals >= 0) ++decimals;
    } else {
      // The seventh decimal alone decides the rounding; counting past 6 makes later digits pass
      // unread.
      if (decimals == 6) up = c >= '5';
      ++decimals;
    }
  }
  // A whole number leaves decimals at -1, so max gives it all six places.
  for (int place = std::max(decimals, 0); place < 6; ++place) hertz *= 10;
  return up ? hertz + 1 : hertz;
}

float DecimalSteps::at(long long index) const {
  return static_cast<float>(static_cast<double>(first + index * stride) / std::pow(10.0, places));
}

DecimalSteps decimalSteps(float fromMhz, float stepMhz, float toMhz) {
  DecimalSteps steps;
  steps.places = std::max(decimalPlaces(fromMhz), decimalPlaces(stepMhz));
  const double scale = std::pow(10.0, steps.places);
  // llround removes the float's binary error: 0.1f times 10 is slightly over 1 and becomes 1.
  steps.first = std::llround(static_cast<double>(fromMhz) * scale);
  steps.stride = std::llround(static_cast<double>(stepMhz) * scale);
  steps.last = std::llround(static_cast<double>(toMhz) * scale);
  // The last count stands for all the frequencies below it: up to 2000 MHz in steps of 0.1 it is
  // 20000, five digits.
  if (steps.places > keptDigits || digitCount(steps.last) > keptDigits) {
    throw InputError(fmt::format(
        "steps of {} MHz from {} MHz to {} MHz give frequencies of more than the {} significant "
        "digits a value keeps",
        stepMhz, fromMhz, toMhz, keptDigits));
  }
  return steps;
}

}  // namespace quillons
