/*
 * Feeds the same strings to the integer and the real parser and compares both results with one
 * table, in which NaN stands for a text that does not begin with a number.
 */
#include "screens/debug/tuning/NumberParsing.h"

#include "base/math/Numbers.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::NanSensitiveDoubleEq;

TEST(NumberParsing, ReadsTheNumberWithWhichATextBegins) {
    constexpr double NONE = NOT_A_NUMBER;
    const struct {
        const char* text;
        double integer;
        double real;
    } cases[] = {
        {"12abc", 12, 12},   {" \t-5", -5, -5},   {"+150.7", 150, 150.7}, {".5", NONE, 0.5},   {"1e-1", 1, 0.1},
        {"2e", 2, 2},        {"1.2.3", 1, 1.2},   {"0x1A", 26, 0},        {"-0X1f.8", -31, 0}, {"0x", NONE, 0},
        {"010", 10, 10},     {"", NONE, NONE},    {"-", NONE, NONE},      {"--1", NONE, NONE}, {"- 1", NONE, NONE},
        {"inf", NONE, NONE}, {"abc", NONE, NONE},
    };
    for (const auto& sample : cases) {
        // NaN is equal to nothing, itself included, so a plain comparison would fail on each row
        // that expects NONE.
        EXPECT_THAT(NumberParsing::parseInteger(sample.text), NanSensitiveDoubleEq(sample.integer)) << sample.text;
        EXPECT_THAT(NumberParsing::parseReal(sample.text), NanSensitiveDoubleEq(sample.real)) << sample.text;
    }
}

} // namespace
} // namespace qm
