/*
 * Runs small physical scenes step by step and checks how bodies rest, collide and sense each
 * other. Helpers build boxes, balls and coins, which the space owns; the references they return
 * are good until the body is removed. Gravity is 600 downwards, where y grows, and a step lasts a
 * thirtieth of a second. Listeners are called from within a step, so what they do meets a space
 * that is still at work.
 */
#include "engine/physics/Space.h"
#include "base/math/Numbers.h"
#include "engine/physics/Circle.h"
#include "engine/physics/Polygon.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr CbType BALL{0};
constexpr CbType COIN{1};
constexpr CbType LEDGE{2};

class Physics : public testing::Test {
protected:
    Body& addBox(Rectangle area, BodyType type = BodyType::STATIC) {
        Body& body = space.add(std::make_unique<Body>(type, area.topLeft()));
        // The body stands at the corner of the area, so the polygon is moved by half its size to
        // fill it.
        body.attach(std::make_shared<Polygon>(Polygon::box(area.size(), area.size() / 2)));
        return body;
    }

    /// A frictionless ball of radius 25.
    Body& addBall(Point position, Point velocity = {}) {
        Circle circle(25);
        circle.material.friction = 0;
        Body& ball = space.add(std::make_unique<Body>(BodyType::DYNAMIC, position));
        ball.attach(std::make_shared<Circle>(circle));
        ball.addCbType(BALL);
        ball.setVelocity(velocity);
        return ball;
    }

    /// Sensed by the balls, and solid to the rest.
    Body& addCoin(Point position, BodyType type = BodyType::STATIC) {
        Circle circle(20);
        circle.sensor = true;
        // Selects which sensor groups this shape senses; a shape in another group, such as the
        // floor below with group 2, meets it as a solid.
        circle.filter.sensorMask = 1;
        Body& coin = space.add(std::make_unique<Body>(type, position));
        coin.attach(std::make_shared<Circle>(circle));
        coin.addCbType(COIN);
        return coin;
    }

    void steps(int count) {
        for (int step = 0; step < count; ++step) {
            space.step(1.0 / 30, 10, 10);
        }
    }

    Space space{{0, 600}};
};

TEST_F(Physics, ABallGlidesOverTheJointsOfAFloor) {
    // Boxes that abut, overlap and leave a crack, at a pitch that meets each joint in another phase of the step.
    for (int index = 0; index < 60; ++index) {
        // Widths of 100.5, 101 and 101.5 at a pitch of 101 leave a crack, abut and overlap in
        // turn. The ball moves about 7.67 a step, which does not divide the pitch.
        addBox({index * 101.0, 0, 100.5 + index % 3 * 0.5, 400});
    }
    Body& ball = addBall({50, -45}, {230, 0});
    // Lets the ball fall the 20 units to the floor and settle before its speed is judged.
    steps(15);
    while (ball.position().x < 6000) {
        steps(1);
        ASSERT_FALSE(space.collisionsOf(ball).empty()) << "at " << ball.position().x;
        ASSERT_NEAR(ball.velocity().y, 0, 0.01) << "at " << ball.position().x;
        ASSERT_NEAR(ball.velocity().x, 230, 0.01) << "at " << ball.position().x;
    }
}

TEST_F(Physics, ARealStepStillStopsABall) {
    addBox({0, 0, 300, 100});
    // Its top is 24 above the first box, nearly the radius of the ball, so its side stops the
    // centre near 300 - 25 = 275. Unhindered, 90 steps would carry the ball to 400.
    addBox({300, -24, 300, 100});
    const Body& ball = addBall({100, -26}, {100, 0});
    steps(90);
    EXPECT_LT(ball.position().x, 280);
}

TEST_F(Physics, AJumpEndsTheCollisionInItsFirstStep) {
    const Body& floor = addBox({-100, 0, 200, 100});
    Body& ball = addBall({0, -30});
    steps(10);
    ASSERT_EQ(space.collisionsOf(ball).size(), 1U);
    EXPECT_EQ(&space.collisionsOf(ball)[0].other, &floor);

    ball.setMass(2);
    ball.applyImpulse({0, -1200});
    // The impulse acts at once, before any step: -1200 / 2 = -600.
    EXPECT_NEAR(ball.velocity().y, -600, 0.01);
    steps(1);
    EXPECT_TRUE(space.collisionsOf(ball).empty());
}

TEST_F(Physics, ASensorLandsOnTheFloorAndIsSensedOnceForEachPassage) {
    Body& floor = space.add(std::make_unique<Body>());
    Polygon slab = Polygon::box({2000, 100}, {0, 50});
    // Outside the coin's sensor mask, so the coin lands on the floor instead of falling through.
    slab.filter.sensorGroup = 2;
    floor.attach(std::make_shared<Polygon>(slab));
    const Body& coin = addCoin({0, -200}, BodyType::DYNAMIC);
    Body& ball = addBall({-300, -26}, {200, 0});
    // A second shape that also passes through the coin. Meetings are counted by body, so the two
    // shapes must not report twice, and without rotation the small one stays behind the large one.
    ball.attach(std::make_shared<Circle>(10, Point{-20, 0}));
    ball.setAllowRotation(false);

    int meetings = 0;
    space.addSensorListener(COIN, BALL, [&](Body& first, Body& second) {
        // The bodies arrive in the order of the types given to the listener.
        EXPECT_EQ(&first, &coin);
        EXPECT_EQ(&second, &ball);
        ++meetings;
    });
    // Three seconds at 200 carry the ball from -300 to about 300, clear of the coin, so the way
    // back is a new passage.
    steps(90);
    EXPECT_EQ(meetings, 1);
    ball.setVelocity({-200, 0});
    steps(90);
    EXPECT_EQ(meetings, 2);
    EXPECT_NEAR(coin.position().x, 0, 0.01);
    EXPECT_NEAR(coin.position().y, -20, 1.5);
}

TEST_F(Physics, AListenerMayRemoveBodiesThatAreStillToBeReported) {
    addBall({0, 0});
    // Both coins overlap the ball from the start, so two meetings are due in the same step.
    const std::vector<Body*> coins{&addCoin({5, 0}), &addCoin({-5, 0})};
    int meetings = 0;
    space.addSensorListener(BALL, COIN, [&](Body&, Body&) {
        ++meetings;
        for (Body* coin : coins) {
            // The first call removes both coins, including the one whose report is still to come.
            // A second call would reach bodies that no longer exist.
            space.remove(*coin);
        }
    });
    steps(3);
    EXPECT_EQ(meetings, 1);
    EXPECT_EQ(space.bodies().size(), 1U);
}

TEST_F(Physics, AnIgnoredContactStaysIgnoredUntilTheBodiesHaveParted) {
    addBox({-100, 0, 200, 14}).addCbType(LEDGE);
    std::vector<bool> answers;
    // The answer false lets the ball through. Emplacing returns the new element, so one expression
    // records the answer and gives it back.
    space.addPreCollisionListener(LEDGE, [&](Point normal) { return answers.emplace_back(normal.y < 0); });

    // Up through the ledge, and back down onto it.
    const Body& ball = addBall({0, 100}, {0, -500});
    steps(90);
    // One answer for each encounter, not for each step: a second question halfway through the
    // ledge could stop the ball inside it.
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_NEAR(ball.position().y, -25, 1.5);
}

TEST_F(Physics, NoNumberEndsTheProgram) {
    const double odd[] = {0, -5, 1e-9, 0.6, 9e4, 1e30, INFINITE, NOT_A_NUMBER};
    for (const double size : odd) {
        // Pairs each value with each, as size and as position, mass or gravity, so a bad number
        // meets both good and bad ones.
        for (const double other : odd) {
            Space wild({other, size});
            for (const BodyType type : {BodyType::STATIC, BodyType::DYNAMIC, BodyType::DYNAMIC}) {
                // All three bodies start at the same point, where two centres give no direction in
                // which to part them.
                Body& body = wild.add(std::make_unique<Body>(type, Point{other, 0}));
                body.attach(std::make_shared<Circle>(size, Point{other, 0}));
                body.attach(std::make_shared<Polygon>(Polygon::box({size, 0.6}, {other, 0}, 1)));
                body.setMass(other);
                body.applyImpulse({size, other});
            }
            for (int step = 0; step < 5; ++step) {
                wild.step(1.0 / 30, 10, 10);
            }
            // The last body is a dynamic one. Its position must end finite even where it was
            // created with an infinite one or one that is not a number.
            EXPECT_TRUE(std::isfinite(wild.bodies().back()->position().length())) << size << ' ' << other;
        }
    }
}

} // namespace
} // namespace qm
