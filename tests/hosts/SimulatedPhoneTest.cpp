/*
 * Checks three parts of the phone that the desktop simulates: reading a screen's description, a
 * visitor who walks about and gives location fixes, and a satellite map that shows a park's
 * picture. Time moves only through frame() and wait(), and what the parts report arrives through
 * signals that listener holds.
 */
#include "hosts/desktop/phone/Environment.h"
#include "hosts/desktop/phone/ParkSatelliteMap.h"
#include "hosts/desktop/phone/SimulatedVisitor.h"

#include "base/files/FileUtils.h"
#include "engine/gpu/BitmapCodec.h"
#include "support/TemporaryDirectory.h"
#include "support/TestLoop.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct SimulatedPhone : testing::Test, TestLoop {
    Owner listener;
};

TEST_F(SimulatedPhone, AScreenThatMakesNoSenseIsRefused) {
    const auto screen = Environment::Screen::parse("1080x2340@480");
    EXPECT_EQ(std::tie(screen.width, screen.height, screen.density), std::tuple(1080, 2340, 480));
    // Each text breaks one rule: three numbers are needed, they must be finite and above zero, and
    // nothing may follow the density.
    for (const char* text : {"", "750x1334", "0x1334@326", "750x-1@326", "750x1334@nan", "750x1334@326dpi"}) {
        EXPECT_THROW(Environment::Screen::parse(text), std::runtime_error) << text;
    }
}

TEST_F(SimulatedPhone, TheVisitorWalksWhereTheyFaceAndGivesAFixEachSecondUnlessMuted) {
    SimulatedVisitor visitor({60, 10});
    std::vector<LocationFix> fixes;
    listener.listen(visitor.updated, [&](const LocationFix& fix) { fixes.push_back(fix); });
    visitor.start(1000);
    // Turning by -270 is the same as facing 90, due east, so only the longitude may change.
    visitor.look(-270, 0);
    for (int frames = 0; frames <= 10 * FRAMES_PER_SECOND; ++frames) {
        visitor.advance({.forward = 1});
        frame();
    }

    // Ten seconds of walking give one fix at the start and one after each second. The last lies 16
    // metres to the east, a pace of 1.6 metres a second.
    ASSERT_EQ(fixes.size(), 11u);
    EXPECT_NEAR(fixes.back().latitude, 60, 1e-9);
    // At this latitude a degree of longitude is 55.66 km.
    EXPECT_NEAR((fixes.back().longitude - 10) * 55'660, 16, 0.1);
    visitor.toggleLocation();
    wait(3000);
    EXPECT_EQ(fixes.size(), 11u);
}

TEST_F(SimulatedPhone, TheSatelliteMapShowsTheParkAtItsPlace) {
    const TemporaryDirectory folder;
    Bitmap parkPicture(2, 2, 0x000000);
    // Only the north-east pixel is red, so the snapshot tells which quarter of the park it shows.
    parkPicture.setPixel(1, 0, 0xFF0000);
    const PackagedPark park{{{60.001, 10}, {59.999, 10.004}}, {}, folder.path() / "park.png"};
    FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(parkPicture), park.picture);

    ParkSatelliteMap map(park, 2);
    Bitmap snapshot;
    listener.listen(map.snapshotReady, [&](const Bitmap& picture) { snapshot = picture; });
    // At latitude 60 a degree of longitude is half as long as one of latitude. Bounds of 0.002 by
    // 0.004 degrees are therefore square and fill this square view exactly.
    map.create({0, 50, 100, 100});
    map.fitBounds(park.bounds);
    EXPECT_NEAR(map.bounds().topLeft.latitude, 60.001, 1e-7);
    EXPECT_NEAR(map.bounds().bottomRight.longitude, 10.004, 1e-7);

    // Half the view's width is half the park, so the left edge moves from 10 to 10.002. The park's
    // eastern half now fills the left of the view, and the right half lies beyond the park.
    map.pan({-50, 0});
    map.requestSnapshot();
    frame();
    EXPECT_NEAR(map.bounds().topLeft.longitude, 10.002, 1e-7);
    EXPECT_EQ(snapshot.colorAt(25, 25), 0xFF0000u) << "The park's north-east quarter";
    EXPECT_EQ(snapshot.colorAt(25, 75), 0x000000u);
    EXPECT_EQ(snapshot.colorAt(75, 25), snapshot.colorAt(75, 75)) << "Plain ground";
}

} // namespace
} // namespace qm
