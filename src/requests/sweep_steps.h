#pragma once

#include <string>

namespace quillons {

// The shortest decimal that reads back as the float, without an exponent: 0.25, 2400, 0.00001.
std::string shortestFixedText(float value);

// The frequency in whole hertz, from the shortest decimal of its megahertz (the number the CSV
// shows) moved six places and rounded half up, so that 1234.5677 MHz is 1234567700 Hz and not
// the 1234567749 of the float's binary value.
unsigned long long wholeHertz(float mhz);

// A stepped sweep counted in units of its finest decimal place, so that each frequency is the
// decimal from + i x step as its float holds it: 0.1 MHz steps from 1000 reach 1000.3 MHz, where
// adding floats would give 1000.2999 MHz.
struct DecimalSteps {
  long long first = 0;   // the first frequency, in units
  long long stride = 1;  // the step, in units
  long long last = 0;    // the last frequency allowed, in units
  int places = 0;        // a unit is 10^-places MHz

  float at(long long index) const;
};

// Refuses steps whose frequencies would need more significant digits than a value keeps.
DecimalSteps decimalSteps(float fromMhz, float stepMhz, float toMhz);

}  // namespace quillons
