#pragma once

namespace quillons {

// Writes into [first, last) the shortest decimal in fixed notation that reads back as the float
// (2400.5, 0.001, never 1e-03), as std::to_chars writes it, and returns the end. A C++ library
// without std::to_chars for floats (em++ 3.1.6's) gets the fewest decimals that read back, the
// same digits. 64 characters hold every frequency and step.
char* shortestFixed(char* first, char* last, float value);
// The same by the fewest decimals that read back, as the library without it writes it; declared
// for the test that holds it to std::to_chars.
char* fewestFixedDecimals(char* first, char* last, float value);

// The shortest decimal of a float that is the float nearest a decimal of seven significant digits
// or fewer, written from that decimal's digits: a sweep's frequencies nearly always are, and the
// general search for the shortest would cost more than the rest of their line. In fixed notation,
// which is also what std::to_chars writes for these values (never the longer exponent form), and
// at most 10 characters. Nothing is written, and nullptr returned, for any other float, and for
// one below 0.1 or from 100000 on.
char* shortDecimal(char* first, float value);

// The frequency in whole hertz, from the shortest decimal of its megahertz (the number the CSV
// shows) moved six places and rounded half up, so that 1234.5677 MHz is 1234567700 Hz and not
// the 1234567749 of the float's binary value.
unsigned long long wholeHertz(float mhz);

}  // namespace quillons
