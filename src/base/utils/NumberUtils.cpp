/*
 * Wraps, limits, rounds and draws numbers, and looks up the nearest number in a list. The plain
 * calculations depend on their arguments alone. Seeded draws of `randRange` share one generator
 * state until `cleanPseudoRand` resets it, and the two searches leave the caller's list sorted.
 */
#include "base/utils/NumberUtils.h"

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"
#include "base/text/ToText.h"

#include <algorithm>
#include <cmath>

namespace qm::NumberUtils {
namespace {

// NaN means that no seeded draw has been made since the start or the last reset.
double generatorState = NOT_A_NUMBER;

/// A linear congruential step, whose digits become the decimals of the answer.
double pseudoRand(double seed) {
    constexpr double MULTIPLIER = 25173, MODULUS = 65536;
    // The seed starts the series and is also added at each step. A first draw with seed 1 gives
    // 25173 + 1 = 25174, which becomes 0.25174. To repeat a series, reset the state and pass the
    // same seeds.
    generatorState = std::fmod((std::isnan(generatorState) ? seed : generatorState) * MULTIPLIER + seed, MODULUS);
    return generatorState / std::pow(10, realToText(generatorState).size());
}

} // namespace

double circulateValue(double value, double min, double max) {
    if (min > max) {
        std::swap(min, max);
    }
    const double period = max - min;
    // Rounding the quotient down handles values below `min` as well: -10 in 0 to 360 gives -10 +
    // 360 = 350.
    const double wrapped = min + ((value - min) - period * std::floor((value - min) / period));
    // A hair below `min` rounds up to `max`, which is outside the range.
    return wrapped >= max ? min : wrapped;
}

double truncate(double num, int digits) {
    const double factor = std::pow(10, digits);
    return toInt32(num * factor) / factor;
}

double findValue(double begin, double end, double perc) {
    return std::abs(begin - end) * perc + begin;
}

double findPercent(double begin, double end, double val) {
    // `begin` and `end` must differ, as their distance is the divisor.
    return (val - begin) / (end - begin);
}

double clamp(double value, double min, double max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int randRange(int min, int max, double seed) {
    const double draw = seed == 0 || std::isnan(seed) ? RunLoop::current().random() : pseudoRand(seed);
    // Cutting the fraction before adding `min` keeps the odds even for negative ranges. The 1.0
    // makes the width a double, which cannot overflow like an int. For 1 to 6, a draw of 0.99
    // gives 5 + 1 = 6.
    return toInt32(std::trunc(draw * (1.0 + max - min)) + min);
}

void cleanPseudoRand() {
    generatorState = NOT_A_NUMBER;
}

double findClosestNumber(double number, std::vector<double>& list, double max) {
    std::sort(list.begin(), list.end());
    const double target = roundHalfUp(number * max) / max;
    // The first of equally near elements wins, so searching from the back prefers the larger.
    const auto nearest = std::min_element(list.rbegin(), list.rend(), [target](double a, double b) {
        return std::abs(a - target) < std::abs(b - target);
    });
    return list.empty() ? NOT_A_NUMBER : *nearest;
}

double findClosestNumber2(double number, std::vector<double>& list, bool floor) {
    const auto precedes = [floor](double a, double b) { return floor ? a > b : a < b; };
    std::sort(list.begin(), list.end(), precedes);
    // Leaving the last element out of the search makes it the answer when nothing fits. In 1, 5, 9
    // the number 6 finds 9, or 5 with `floor`, whose order is descending; 12 also finds 9.
    return list.empty() ? NOT_A_NUMBER : *std::lower_bound(list.begin(), list.end() - 1, number, precedes);
}

} // namespace qm::NumberUtils
