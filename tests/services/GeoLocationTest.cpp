/*
 * Runs two location services, one for the native kit and one for the runtime, against a fake
 * sensor. Requesters ask for fixes and give them up through the start and stop signals, with
 * themselves as the sender, and the service switches the sensor and passes fixes on through the
 * updated signal. Tests of shared behaviour run once for each service; the others cover permission
 * and status, where the two differ.
 */
#include "services/geolocation/GeoLocationServiceNativeKit.h"
#include "services/geolocation/GeoLocationServiceRuntime.h"
#include "support/LogRecorder.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeLocationSensor.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::Each;
using testing::ElementsAre;

class GeoLocation : public testing::Test {
protected:
    // Listens before a service exists, so that whatever one sends while it is being created is
    // noted too.
    GeoLocation() {
        listener.listen(updated, [this](const GeoLocationUpdateData& fix) { fixes.push_back(fix.toString()); });
        listener.listen(statusChanged, [this](bool enabled) { statuses.push_back(enabled); });
    }

    // A second call builds the new service before the old one is destroyed, so for a moment both
    // are there. The native kit gets no signal for the status.
    void create(bool nativeKit) {
        if (nativeKit) {
            service = std::make_unique<GeoLocationServiceNativeKit>(bus, sensor, start, stop, updated);
        } else {
            service = std::make_unique<GeoLocationServiceRuntime>(bus, sensor, start, stop, updated, statusChanged);
        }
    }

    TestLoop time;
    EventBus bus;
    FakeLocationSensor sensor;
    GeoLocationStartCheckingSignal start;
    GeoLocationStopCheckingSignal stop;
    GeoLocationUpdatedSignal updated;
    GeoLocationStatusChangedSignal statusChanged;
    std::unique_ptr<IGeoLocationService> service;

    Owner listener, selector, compass;
    std::vector<std::string> fixes;
    std::vector<bool> statuses;
};

class EitherBackEnd : public GeoLocation, public testing::WithParamInterface<bool> {
protected:
    EitherBackEnd() { create(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(GeoLocation, EitherBackEnd, testing::Bool(),
                         [](const auto& test) { return test.param ? "NativeKit" : "Runtime"; });

// Requesters count once, however often they start: a single stop ends the selector's two starts. A
// stop from the listener, which never started, changes nothing.
TEST_P(EitherBackEnd, TheSensorRunsUntilTheLastRequesterStopsOrGoes) {
    start.send(selector);
    start.send(selector);
    start.send(compass);
    stop.send(listener);
    stop.send(compass);
    EXPECT_TRUE(sensor.running);
    stop.send(selector);
    EXPECT_FALSE(sensor.running);

    start.send(compass);
    compass.dispose();
    // The compass went without a stop, and by the next fix at the latest the sensor has to be off.
    sensor.send({});
    EXPECT_FALSE(sensor.running);
    EXPECT_EQ(sensor.permissionRequests, 0);
}

TEST_P(EitherBackEnd, ARequesterThatLeftWhileLocationWasOffIsForgotten) {
    sensor.setMuted(true);
    start.send(selector);
    EXPECT_FALSE(sensor.running);
    stop.send(selector);

    // Were the selector still remembered, the sensor would go on running after the compass stops.
    sensor.setMuted(false);
    start.send(compass);
    stop.send(compass);
    EXPECT_FALSE(sensor.running);
}

TEST_P(EitherBackEnd, ListenersFindTheFixStoredAndGetItsWorseAccuracy) {
    EXPECT_TRUE(std::isnan(service->lastLatitude()) && std::isnan(service->lastLongitude()));
    // The service has to store a fix before it sends it, or a listener would read the previous
    // place here.
    listener.listen(updated, [this](const GeoLocationUpdateData& fix) {
        EXPECT_EQ(service->lastLatitude(), fix.latitude);
        EXPECT_EQ(service->lastLongitude(), fix.longitude);
    });
    start.send(compass);
    sensor.send({.latitude = 48, .longitude = 2, .horizontalAccuracy = 5, .verticalAccuracy = 12});
    sensor.send({.latitude = 49, .longitude = 3, .horizontalAccuracy = 5, .verticalAccuracy = 3});
    // The accuracy is the larger of the two figures: 12 out of 5 and 12, then 5 out of 5 and 3.
    EXPECT_THAT(fixes, ElementsAre("GeoLocationUpdateData{longitude=2,latitude=48,accuracy=12}",
                                   "GeoLocationUpdateData{longitude=3,latitude=49,accuracy=5}"));

    stop.send(compass);
    start.send(compass);
    EXPECT_EQ(fixes.size(), GetParam() ? 3u : 2u) << "only the native kit repeats its last fix";
}

TEST_P(EitherBackEnd, AFixWithoutAPlaceOrAnAccuracyIsNeitherKeptNorSentAndIsToldOfOnce) {
    const LocationFix good{.latitude = 48, .longitude = 2, .horizontalAccuracy = 5, .verticalAccuracy = 5};
    const LogRecorder log;
    start.send(compass);
    sensor.send(good);
    for (double LocationFix::*field : {&LocationFix::latitude, &LocationFix::longitude,
                                       &LocationFix::horizontalAccuracy, &LocationFix::verticalAccuracy}) {
        for (const double value : {NOT_A_NUMBER, INFINITE, -INFINITE}) {
            LocationFix bad = good;
            // Another latitude than the good fix has, so that a bad fix would show if it were
            // stored.
            bad.latitude = 49;
            bad.*field = value;
            sensor.send(bad);
        }
    }
    EXPECT_EQ(service->lastLatitude(), 48);
    EXPECT_EQ(service->lastLongitude(), 2);
    EXPECT_THAT(fixes, ElementsAre("GeoLocationUpdateData{longitude=2,latitude=48,accuracy=5}"));
    // Twelve bad fixes, four fields with three values each, give one warning.
    EXPECT_EQ(log.warnings.size(), 1u);

    stop.send(compass);
    start.send(compass);
    // Holds for both services: the runtime still has its one fix, and the native kit has sent the
    // same one again.
    EXPECT_THAT(fixes, Each("GeoLocationUpdateData{longitude=2,latitude=48,accuracy=5}"))
        << "the native kit repeats the last good fix";

    sensor.send(good);
    sensor.send({.latitude = NOT_A_NUMBER});
    EXPECT_EQ(log.warnings.size(), 2u) << "a good fix ends the silence";
}

// The selector starts before the permission is answered and stays a requester throughout, so it is
// still waiting when location is switched on again.
TEST_F(GeoLocation, TheRuntimeBackEndReportsPermissionAndTheSwitchToThoseWaiting) {
    sensor.currentPermission = Permission::UNKNOWN;
    sensor.answer = Permission::DENIED;
    create(false);
    start.send(selector);
    time.frame();
    EXPECT_THAT(statuses, ElementsAre(false));

    sensor.setMuted(true);
    sensor.setPermission(Permission::ONLY_WHEN_IN_USE);
    // Only the status sent by the switch itself is to be compared.
    statuses.clear();
    sensor.setMuted(false);
    EXPECT_THAT(statuses, ElementsAre(true)) << "although checking has never begun";
}

// A refusal already given must not lead to another request, while an undecided permission does.
TEST_F(GeoLocation, TheNativeKitAsksOnlyWhenUndecidedAndSendsNoStatus) {
    sensor.currentPermission = Permission::DENIED;
    create(true);
    EXPECT_EQ(sensor.permissionRequests, 0);

    sensor.currentPermission = Permission::UNKNOWN;
    create(true);
    time.frame();
    EXPECT_TRUE(service->isEnabled());
    EXPECT_THAT(statuses, ElementsAre());
}

// Creating the service must not throw in either case: an open request is logged as an error, and a
// missing sensor outweighs a granted permission.
TEST_F(GeoLocation, ARefusedRequestOrAMissingSensorOnlyLeavesItDisabled) {
    const LogRecorder log;
    sensor.currentPermission = Permission::UNKNOWN;
    sensor.requestIsOpen = true;
    create(false);
    EXPECT_THAT(log.errors, ElementsAre("GEOLOCATION: Another permission request is in progress"));

    sensor.currentPermission = Permission::GRANTED;
    sensor.supported = false;
    create(false);
    start.send(selector);
    EXPECT_FALSE(service->isEnabled() || sensor.running);
}

} // namespace
} // namespace qm
