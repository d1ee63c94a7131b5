/*
 * Supplies a single page, so the button carries the last page's label from the start, and one
 * press asks for the catch screen while the mission has an item left.
 */
#pragma once

#include "screens/mission/MissionSubScreenName.h"
#include "screens/mission/story/MissionCharacterScreenBase.h"
#include "services/locale/Translate.h"

namespace qm {

/// The character says that the checkpoint is reached.
class MissionBeforeCatchItemScreen final : public MissionCharacterScreenBase {
    std::vector<std::string> getMessagesToShow() const override {
        return {_("We're here! Now you just have to catch the object.")};
    }
    std::string_view nextScreenName() const override { return MissionSubScreenName::CATCH_ITEM; }
};

} // namespace qm
