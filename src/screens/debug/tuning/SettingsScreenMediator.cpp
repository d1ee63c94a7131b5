/*
 * Connects the tuning form to the records, their storage and the social network. The form changes
 * the records itself, so closing it only has to save them. The choice of location service is the
 * one value that is written here.
 */
#include "screens/debug/tuning/SettingsScreenMediator.h"

#include "base/log/Log.h"
#include "base/log/Stringify.h"
#include "device/ISocialNetwork.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "services/alerts/Alert.h"

namespace qm {

void SettingsScreenMediator::initialize() {
    view().setRunnerGameSettings(_runnerGameSettings);
    view().setCompassGameSettings(_compassGameSettings);
    listen(view().geoLocationServiceSignal,
           [this](const std::string& service) { view_geoLocationServiceHandler(service); });
    listen(view().facebookInfoSignal, [this] { view_facebookInfoHandler(); });
}

void SettingsScreenMediator::destroy() {
    _runnerGameSettings.save();
    _compassGameSettings.save();
}

void SettingsScreenMediator::view_geoLocationServiceHandler(const std::string& service) {
    _compassGameSettings.geoLocationService = service;
    // Saved at once and not only on closing, since the tester is told to restart the app next.
    _compassGameSettings.save();
    Alert::show("Now restart the app, please");
}

void SettingsScreenMediator::view_facebookInfoHandler() {
    const std::vector<std::string> fields{"id", "name", "first_name", "last_name", "link", "picture{url}"};
    // The callback captures nothing, so it does not depend on this mediator when the reply comes.
    // A null reply means failure.
    _socialNetwork.requestGraph("/me", fields, [](const Value* reply, const GraphError& failure) {
        if (reply) {
            log("event.data: " + stringify(*reply));
        } else {
            error("event.errorCode: " + toText(failure.code), "event.errorMessage: " + failure.message);
        }
    });
}

} // namespace qm
