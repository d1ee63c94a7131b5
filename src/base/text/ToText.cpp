/*
 * Spells out NaN and the infinities itself and leaves other nonzero values to fmt.
 */
#include "base/text/ToText.h"

#include <fmt/core.h>

#include <cmath>

namespace qm {

std::string realToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals 0 too, so it loses its sign.
    return value == 0 ? "0" : fmt::format("{}", value);
}

} // namespace qm
