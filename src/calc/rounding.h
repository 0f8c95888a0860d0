#pragma once

namespace quillons {

// The decimal that a float was given as or is shown as, as a double: its shortest text, which reads
// back as the float and has at most seven significant digits ("0.85", not 0.85000002384). The
// figures after the loss are computed from these, so that they follow their formulas from the
// numbers a person reads, however large they grow.
double decimalOf(float value);

// The tables' rounding rule, floor(x * 100 + 0.5) / 100, kept in a double: for the figures that can
// outgrow the seven digits of a float (a delay of 600000 ns, an electrical length of millions of
// degrees, a power rating of a million watts), which a float would round again.
double hundredthsOf(double value);

// A power in watts to four decimals, half up, as the power out of every table shows it.
double tenThousandthsOf(double watts);

}  // namespace quillons
