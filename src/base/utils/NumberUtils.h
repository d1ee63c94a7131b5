#pragma once

#include <vector>

namespace qm::NumberUtils {

/// `value` wrapped into the range from `min` up to, not including, `max`: -10 degrees give 350.
double circulateValue(double value, double min = 0, double max = 360);

/// `num` cut toward zero to `digits` decimals. Only for numbers that fit 32 bits with their decimals.
double truncate(double num, int digits = 2);

/// The value `perc` (0 to 1) of the range's length above `begin`. It counts upward even when `end` is the lesser.
double findValue(double begin, double end, double perc);

/// How far `val` lies from `begin` (0) toward `end` (1).
double findPercent(double begin, double end, double val);

/// NaN stays NaN.
double clamp(double value, double min, double max);

/// A whole number from `min` to `max`, both included, at even odds.
/// With a `seed` it comes from a small generator of its own, whose draws can be repeated.
int randRange(int min, int max, double seed = 0);

/// Starts the seeded generator afresh.
void cleanPseudoRand();

/// Sorts `list` and answers its element nearest to `number` rounded to steps of 1 / `max`; the larger of two
/// equally near ones. NaN for an empty list.
double findClosestNumber(double number, std::vector<double>& list, double max = 1000);

/// Sorts `list` and answers its least element not below `number`, or with `floor` its greatest not above.
/// When there is no such element, the nearest one. NaN for an empty list.
double findClosestNumber2(double number, std::vector<double>& list, bool floor = false);

} // namespace qm::NumberUtils
