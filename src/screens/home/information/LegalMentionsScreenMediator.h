#pragma once

#include "base/context/Mediator.h"
#include "model/analytics/FacebookService.h"
#include "screens/home/information/LegalMentionsScreen.h"

namespace qm {

/// Reports each opening of the legal mentions to the analytics.
class LegalMentionsScreenMediator final : public Mediator<LegalMentionsScreen> {
private:
    void initialize() override { FacebookService::legalMentions(); }
};

} // namespace qm
