#pragma once

#include <string_view>

/// Reads the number with which a typed text begins, after any white space, and ignores the rest. NaN when there is
/// none.
namespace qm::NumberParsing {

/// A sign and digits: decimal ones, or hexadecimal ones after "0x".
double parseInteger(std::string_view text);
/// A sign, decimal digits with one point, and an exponent.
double parseReal(std::string_view text);

} // namespace qm::NumberParsing
