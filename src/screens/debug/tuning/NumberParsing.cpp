#include "screens/debug/tuning/NumberParsing.h"

#include "base/math/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace qm::NumberParsing {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// Where the run of these characters that begins at `start` ends.
std::size_t endOfRun(std::string_view text, std::string_view characters, std::size_t start = 0) {
    return std::min(text.find_first_not_of(characters, start), text.size());
}

std::size_t startOfDigits(std::string_view text) {
    const std::size_t start = endOfRun(text, WHITE_SPACE);
    return std::min(endOfRun(text, "+-", start), start + 1);
}

/// The C library knows more forms of number than are wanted here, so it only gets to see the start of the text.
double convert(std::string_view text, std::size_t length) {
    const std::string number(text.substr(0, length));
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    return end == number.c_str() ? NOT_A_NUMBER : value;
}

} // namespace

double parseInteger(std::string_view text) {
    const std::size_t start = startOfDigits(text);
    const std::string_view prefix = text.substr(start, 2);
    if (prefix != "0x" && prefix != "0X") {
        return convert(text, endOfRun(text, "0123456789", start));
    }
    const std::size_t end = endOfRun(text, "0123456789abcdefABCDEF", start + prefix.size());
    return end == start + prefix.size() ? NOT_A_NUMBER : convert(text, end);
}

double parseReal(std::string_view text) {
    return convert(text, endOfRun(text, "0123456789.eE+-", startOfDigits(text)));
}

} // namespace qm::NumberParsing
