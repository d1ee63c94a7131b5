/*
 * Feeds device angles into BrowserOrientation and checks the headings and camera poses that come
 * out. The fixture listens to both signals and starts both sensors before a test begins, so
 * whatever handle() reports is collected in two lists. The tests then look at the latest entry or
 * count the entries, which shows the readings that were passed over.
 */
#include "hosts/common/BrowserOrientation.h"

#include "engine/scene3d/Camera3D.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace qm {
namespace {

struct BrowserOrientationTest : testing::Test {
    BrowserOrientationTest() {
        listener.listen(sensors.heading.updated, [this](const Heading& heading) { headings.push_back(heading); });
        listener.listen(sensors.motion.updated, [this](const Orientation& pose) { poses.push_back(pose); });
        sensors.heading.start();
        sensors.motion.start();
    }

    BrowserOrientation sensors;
    Owner listener;
    std::vector<Heading> headings;
    std::vector<Orientation> poses;
};

TEST_F(BrowserOrientationTest, AndroidsAbsoluteAnglesGiveTheHeadingHoweverThePhoneIsTilted) {
    const struct {
        double alpha, beta, gamma, heading;
        const char* how;
    } cases[] = {
        {0, 0, 0, 0, "flat, to the north"}, {90, 0, 0, 270, "flat: alpha runs anticlockwise"},
        {315, 40, 0, 45, "as it is read"},  {180, 0, 25, 180, "rolled to one side"},
        {270, 90, 0, 90, "upright"},        {240, 90, 30, 90, "upright, where a browser trades alpha for gamma"},
        {270, 130, 0, 90, "leaning back"},
    };
    // Held flat, the heading is 360 - alpha: 90 gives 270 and 315 gives 45. Held upright, alpha
    // and gamma turn about the same axis, so only their sum counts: 240 + 30 gives the same 90 as
    // 270 + 0.
    for (const auto& [alpha, beta, gamma, heading, how] : cases) {
        sensors.handle({true, alpha, beta, gamma});
        EXPECT_NEAR(headings.back().magnetic, heading, 1e-6) << how;
    }
}

TEST_F(BrowserOrientationTest, AnIPhonesHeadingIsItsCompassNotItsAlpha) {
    // Alpha 10 alone would mean a heading of 350, but the compass value 200 wins. The accuracy of
    // -1 is passed on as it is.
    sensors.handle({false, 10, 40, 0, 200, -1});
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(std::pair(headings[0].magnetic, headings[0].accuracy), std::pair(200.0, -1.0));
    EXPECT_EQ(poses.size(), 1u);
}

TEST_F(BrowserOrientationTest, TheViewLooksThroughTheBackOfThePhone) {
    // In the scene x is east, y is up and z is north.
    const struct {
        double alpha, beta, gamma;
        glm::dvec3 ahead, up;
    } cases[] = {
        {0, 90, 0, {0, 0, 1}, {0, 1, 0}},   {270, 90, 0, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0, {0, -1, 0}, {0, 0, 1}},
        {0, 180, 0, {0, 1, 0}, {0, 0, -1}}, {0, 0, -90, {1, 0, 0}, {0, 0, 1}},
    };
    // The camera's third column is the direction of view and its second is up. A phone lying flat
    // at 0, 0, 0 looks straight down, with its top edge to the north.
    for (const auto& [alpha, beta, gamma, ahead, up] : cases) {
        sensors.handle({false, alpha, beta, gamma});
        const glm::dmat4 camera = Camera3D::transformFor(poses.back());
        EXPECT_NEAR(glm::distance(glm::dvec3(camera[2]), ahead), 0, 1e-9) << alpha << " " << beta << " " << gamma;
        EXPECT_NEAR(glm::distance(glm::dvec3(camera[1]), up), 0, 1e-9) << alpha << " " << beta << " " << gamma;
    }
}

TEST_F(BrowserOrientationTest, TheViewFollowsOneSeriesAndTheCompassOnlyTheAbsoluteOne) {
    // An empty reading gives neither a pose nor a heading; the counts below would otherwise be one
    // higher.
    sensors.handle({});
    sensors.handle({true, 0, 90, 0});
    EXPECT_EQ(poses.size(), 1u) << "A phone without a gyroscope has only this series";

    sensors.handle({false, 77, 90, 0});
    sensors.handle({true, 0, 90, 0});
    // Two more readings have added just one pose, so the view does not jump between the two
    // series. The two headings match the two absolute readings; the relative alpha of 77 gave
    // none.
    EXPECT_EQ(poses.size(), 2u);
    EXPECT_EQ(headings.size(), 2u);
}

} // namespace
} // namespace qm
