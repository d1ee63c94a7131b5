/*
 * Pins down the edge cases of the small helpers for text, numbers, arrays, geometry, scaling and
 * progress. The tests are independent of one another and mostly compare one call with a value
 * worked out by hand. Those that draw random values repeat the draw often enough that a missing
 * outcome points to a real fault, not to bad luck.
 */
#include "base/geometry/Matrix.h"
#include "base/math/Numbers.h"
#include "base/progress/ProgressVO.h"
#include "base/text/StringUtils.h"
#include "base/text/Utf8.h"
#include "base/utils/ArrayUtils.h"
#include "base/utils/GeometryUtils.h"
#include "base/utils/ScaleModeUtils.h"
#include "support/TestLoop.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace qm {
namespace {

using testing::ElementsAre;

TEST(Utf8, CapitalisesFrenchAndSurvivesDamage) {
    // Lowering the code by 0x20 works for é but would turn ÷ into × and ÿ into ß, so both need a
    // case of their own.
    EXPECT_EQ(Utf8::toUpperCase("déjà l’été, ça ÷ cœur ÿ 🤠"), "DÉJÀ L’ÉTÉ, ÇA ÷ CŒUR Ÿ 🤠");
    // A lone continuation, an overlong slash, a surrogate, and a sequence cut short.
    EXPECT_EQ(Utf8::decode("\x80 \xC0\xAF \xED\xA0\x80 \xE2\x82"),
              U"\uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD");
}

TEST(StringUtils, ReplacesTokensInTheirOrder) {
    // The token without a value stays in the text, and the number 1.0 is written as 1.
    EXPECT_EQ(StringUtils::replaceTokens("${a}, ${a}, ${b} ${c}", {{"a", 1.0}, {"b", "x"}}), "1, 1, x ${c}");
    // The tokens are applied one after the other: a puts in "${a}${b}", which is not searched for
    // a again, and then b turns the second half into 2.
    EXPECT_EQ(StringUtils::replaceTokens("${a}", {{"a", "${a}${b}"}, {"b", 2}}), "${a}2");
}

TEST(StringUtils, SplicesByCharacter) {
    // A negative start counts from the end in characters, not bytes: -2 in a text of three is
    // index 1, the t.
    EXPECT_EQ(StringUtils::splice("été", -2, 1, "p"), "épé");
    // A start before the text is moved to 0, and one past it to the end, where nothing is left to
    // remove and "d" is appended.
    EXPECT_EQ(StringUtils::splice("abc", -9, 1), "bc");
    EXPECT_EQ(StringUtils::splice("abc", 9, 1, "d"), "abcd");
}

TEST(NumberUtils, CirculatedValuesStayBelowTheUpperBound) {
    EXPECT_EQ(NumberUtils::circulateValue(-0.5), 359.5);
    EXPECT_EQ(NumberUtils::circulateValue(360), 0);
    // In a double, 360 - 1e-20 rounds to 360 itself, which is the excluded upper bound, so the
    // result has to be 0.
    EXPECT_EQ(NumberUtils::circulateValue(-1e-20), 0);
    // The upper bound comes first: 200 less the span of 360 gives -160.
    EXPECT_EQ(NumberUtils::circulateValue(200, 180, -180), -160);
    EXPECT_TRUE(std::isnan(NumberUtils::circulateValue(1, 5, 5)));
}

TEST(NumberUtils, RandomRangesIncludeBothEnds) {
    TestLoop time;
    std::set<int> drawn;
    // With five equally likely values, 200 draws miss a given one with a chance of 0.8^200, about
    // 4e-20.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(NumberUtils::randRange(-2, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1, 2));

    // Draws with a third argument follow a repeatable sequence, so it is reset before the values
    // are compared.
    NumberUtils::cleanPseudoRand();
    for (const int expected : {2, 3, 2, 5, 4}) {
        EXPECT_EQ(NumberUtils::randRange(0, 9, 1), expected);
    }
}

TEST(NumberUtils, FindsTheClosestNumber) {
    std::vector<double> list{8, 0, 4}, none;
    EXPECT_EQ(NumberUtils::findClosestNumber(0.1, list), 0);
    EXPECT_EQ(NumberUtils::findClosestNumber(5.9999, list), 8);
    // findClosestNumber2 goes by direction, not by distance: for 5 it takes the next entry above,
    // 8, although 4 is nearer, and with true the next one below. Where that side has no entry, as
    // for 9 or -1, the outermost entry of the list is returned.
    EXPECT_EQ(NumberUtils::findClosestNumber2(5, list), 8);
    EXPECT_EQ(NumberUtils::findClosestNumber2(9, list), 8);
    EXPECT_EQ(NumberUtils::findClosestNumber2(5, list, true), 4);
    EXPECT_EQ(NumberUtils::findClosestNumber2(-1, list, true), 0);
    EXPECT_TRUE(std::isnan(NumberUtils::findClosestNumber(1, none)));
    EXPECT_TRUE(std::isnan(NumberUtils::findClosestNumber2(1, none)));
}

TEST(ArrayUtils, AShuffleKeepsEveryElementAndCanBringAnyToTheFront) {
    TestLoop time;
    std::vector<int> original(47);
    std::iota(original.begin(), original.end(), 0);
    std::set<int> fronts;
    // If every element is equally likely to come first, the chance that one of the 47 never does
    // in 2000 rounds is about 1e-17.
    for (int round = 0; round < 2000; ++round) {
        std::vector<int> shuffled = original;
        ArrayUtils::randomize(shuffled);
        ASSERT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
        fronts.insert(shuffled.front());
    }
    EXPECT_EQ(fronts.size(), original.size());
}

TEST(ArrayUtils, LooksIntoRecordsAndPointers) {
    TestLoop time;
    const std::vector<Point> points{{1, 5}, {2, 6}, {3, 5}};
    EXPECT_THAT(ArrayUtils::findAllInArrayBy(5, points, &Point::y), ElementsAre(points[0], points[2]));
    EXPECT_EQ(ArrayUtils::findInArrayBy(7, points, &Point::y), nullptr);
    EXPECT_EQ(ArrayUtils::getRandomItem(std::vector<int>()), std::nullopt);

    std::vector<const Point*> pointers =
        ArrayUtils::vectorToArray(std::array<const Point*, 3>{&points[1], nullptr, &points[0]});
    // The null entry is skipped, not listed as empty, and the values come back as text.
    EXPECT_THAT(ArrayUtils::listProperties(pointers, &Point::x), ElementsAre("2", "1"));
    ArrayUtils::removeNullValues(pointers);
    EXPECT_THAT(pointers, ElementsAre(&points[1], &points[0]));

    // It never answers 0, so two points with the same x compare as -1.
    const auto byX = [](Point a, Point b) { return a.x > b.x ? 1 : -1; };
    EXPECT_EQ(ArrayUtils::calculateItemIndex(points, points[1], byX), 1);
    // The flag moves the result from the index of the equal entry, 1, to the one just behind it,
    // 2.
    EXPECT_EQ(ArrayUtils::calculateItemIndex(points, points[1], byX, true), 2);
}

TEST(GeometryUtils, LinesLeaveOutTheirLastCellAndRoundHalvesUpward) {
    EXPECT_THAT(GeometryUtils::lineToPoints(0, 0, 3, 1), ElementsAre(0, 0, 1, 0, 2, 1));
    EXPECT_THAT(GeometryUtils::lineToPoints(0, 0, -3, -1), ElementsAre(0, 0, -1, 0, -2, -1));
    // The points are appended to the list passed in. At y = -1 the line is at x = -0.5, which
    // rounds upward to 0; the end, (-1, -2), is left out.
    EXPECT_THAT(GeometryUtils::lineToPoints(0, 0, -1, -2, {9, 9}), ElementsAre(9, 9, 0, 0, 0, -1));
    EXPECT_THAT(GeometryUtils::lineToPoints(5, 5, 5, 5), ElementsAre());
}

TEST(GeometryUtils, PolygonsAndCurves) {
    std::vector<Point> square{{2, 2}, {0, 2}, {0, 0}, {2, 0}};
    // The edge from (2, 0) back to (2, 2) exists only once the first corner is repeated at the
    // end, so the same point is outside before and inside after.
    EXPECT_FALSE(GeometryUtils::isInPolygon({1, 1}, square));
    square.push_back(square.front());
    EXPECT_TRUE(GeometryUtils::isInPolygon({1, 1}, square));

    const std::vector<Point> line{{0, 0}, {1, 0}, {2, 0}, {2, 2}};
    EXPECT_THAT(GeometryUtils::simplifyPolygon(line), ElementsAre(line[0], line[2], line[3], line[3]));

    // Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 3 + 1 = 4 and y is 3 + 3 = 6.
    EXPECT_EQ(GeometryUtils::getCubicValue(0.5, {0, 0}, {0, 8}, {8, 8}, {8, 0}), (Point{4, 6}));
    EXPECT_NEAR(GeometryUtils::getCubicAngle(1, {0, 0}, {0, 8}, {8, 8}, {8, 0}), -PI / 2, 0.01);
    EXPECT_EQ(GeometryUtils::getLineSegmentPointClosestToPoint({1, 5}, {0, 0}, {4, 0}), (Point{1, 0}));
    // The foot of the perpendicular would be (9, 0), beyond the segment, so the nearer end is
    // returned.
    EXPECT_EQ(GeometryUtils::getLineSegmentPointClosestToPoint({9, 5}, {0, 0}, {4, 0}), (Point{4, 0}));
    EXPECT_TRUE(GeometryUtils::isIn180Range(-90, 170));
    EXPECT_FALSE(GeometryUtils::isIn180Range(90, 0));
}

TEST(GeometryUtils, MatricesWalkUpToTheStage) {
    // These two accessors are all that the matrix helpers ask of a node, so no real display object
    // is needed.
    struct Node {
        const Node* parent() const { return above; }
        Matrix transformationMatrix() const { return matrix; }

        const Node* above;
        Matrix matrix;
    };
    const Node stage{nullptr, {.tx = 100}}, group{&stage, {.a = 2, .d = 2}}, leaf{&group, {.tx = 5}};
    // From the leaf upwards, (1, 1) moves to (6, 1), doubles to (12, 2) and ends at (112, 2); the
    // topmost node's own matrix counts too.
    EXPECT_EQ(GeometryUtils::matrixToGlobal(leaf).transform({1, 1}), (Point{112, 2}));
    EXPECT_EQ(GeometryUtils::matrixToLocal(leaf, {}).transform({9, 2}), (Point{2, 1}));
}

TEST(ScaleModeUtils, FitsContentToAnArea) {
    EXPECT_EQ(ScaleModeUtils::getScaledSize(ScaleMode::LETTERBOX, 100, 100, 200, 100), (Point{100, 50}));
    EXPECT_EQ(ScaleModeUtils::getScaledSize(ScaleMode::LETTERBOX, 100, 100, 100, 200), (Point{50, 100}));
    EXPECT_EQ(ScaleModeUtils::getScaledSize(ScaleMode::ZOOM, 100, 100, 200, 100), (Point{200, 100}));
    // NONE returns the first pair whatever the second holds, even a zero and a value that is not a
    // number.
    EXPECT_EQ(ScaleModeUtils::getScaledSize(ScaleMode::NONE, 100, 80, 0, NOT_A_NUMBER), (Point{100, 80}));
}

TEST(ProgressVO, CountsPartsAndNeverGoesPastTheLast) {
    ProgressVO progress(2);
    std::vector<double> totals;
    progress.listen<ProgressChangeEvent>(progress, Event::CHANGE,
                                         [&](const auto& event) { totals.push_back(event.totalProgress); });
    // Half of the first of two parts is 0.5 / 2 = 0.25; starting the second gives 0.5, and
    // completing it gives 1.
    progress.setCurrentPartProgress(0.5);
    progress.startNextPart();
    progress.setCurrentPartProgress(1);
    progress.reset();
    progress.startNextPart();
    progress.startNextPart();
    EXPECT_THAT(totals, ElementsAre(0.25, 0.5, 1, 1));
}

} // namespace
} // namespace qm
