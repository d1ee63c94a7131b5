/*
 * Opens the share dialog for the event's picture and turns its outcome into the command's result.
 * Every outcome handled here ends in markAsShared(), in failWithAlert() or in a silent failure.
 */
#include "screens/runner/sharing/ShareCommand.h"

#include "base/log/Log.h"
#include "device/ISocialNetwork.h"
#include "model/analytics/FacebookService.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "screens/runner/sharing/ShareGameOnFacebookEvent.h"
#include "services/alerts/Alert.h"
#include "services/locale/Translate.h"

namespace qm {

namespace {

/// The dialog's code for an error of unknown cause. The player is given the benefit of the doubt.
constexpr int UNKNOWN_ERROR = 1;

} // namespace

// The event is held by reference and read again when the dialog ends, so it must live until then.
void ShareCommand::execute() {
    listen(_network.shareFinished, [this](const ShareOutcome& outcome) { facebook_dialogHandler(outcome); });
    // False means that the dialog could not be opened, and the player is told at once.
    if (!_network.sharePhoto(*_event.image)) {
        failWithAlert();
    }
}

void ShareCommand::markAsShared() {
    GameStatisticsVO& game = *_event.gameStatistics;
    // The mark is set and saved before "shared" goes out, so listeners find the record up to date.
    game.sharedOnFacebook = true;
    _statistics.save();
    dispatch(ShareGameOnFacebookEvent::shared(_event.gameStatistics));
    FacebookService::runnerGameSharedOnFacebook(game.gameId, game.score);
    dispatchComplete(true);
}

void ShareCommand::failWithAlert() {
    Alert::show(_("Please make sure that Facebook App is installed on this device."), _("Error sharing on Facebook"),
                {AlertButtonDescriptor::OK()});
    dispatchComplete(false);
}

void ShareCommand::facebook_dialogHandler(const ShareOutcome& outcome) {
    switch (outcome.kind) {
    case ShareOutcome::COMPLETED:
        echo("completed", outcome.postId);
        // A completed dialog without a post id does not count as shared. It fails without an
        // alert, as a cancelled one does.
        return outcome.postId.empty() ? dispatchComplete(false) : markAsShared();
    case ShareOutcome::CANCELLED:
        echo("cancelled", outcome.postId);
        return dispatchComplete(false);
    case ShareOutcome::FAILED:
        echo("error", outcome.postId);
        error("facebook_dialogHandler: event.errorCode: " + toText(outcome.errorCode));
        // Code 1 marks the game as shared, just like a post that was made; any other code shows
        // the alert.
        return outcome.errorCode == UNKNOWN_ERROR ? markAsShared() : failWithAlert();
    }
}

} // namespace qm
