#pragma once

#include "base/context/AsyncCommand.h"

namespace qm {

class ISocialNetwork;
class ShareGameOnFacebookEvent;
struct ShareOutcome;
class StatisticsModel;

/// Shows the social network's share dialog with the score picture. Once the post is made it marks the game as shared
/// and sends "shared"; a player who cancels is told nothing, and may try again.
class ShareCommand final : public AsyncCommand {
public:
    ShareCommand(const ShareGameOnFacebookEvent& event, StatisticsModel& statistics, ISocialNetwork& network)
        : _event(event), _statistics(statistics), _network(network) {}

private:
    void execute() override;
    void markAsShared();
    void failWithAlert();
    void facebook_dialogHandler(const ShareOutcome& outcome);

    const ShareGameOnFacebookEvent& _event;
    StatisticsModel& _statistics;
    ISocialNetwork& _network;
};

} // namespace qm
