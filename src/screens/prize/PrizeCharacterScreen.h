#pragma once

#include "screens/prize/SheriffScreenBase.h"
#include "services/locale/Translate.h"

namespace qm {

/// The sheriff announces the prize, and asks the player to show the phone at the stand.
class PrizeCharacterScreen final : public SheriffScreenBase {
    std::vector<std::string> getMessagesToShow() const override {
        return {_("Congratulations! You have won a surprise!"), _("Present this screen to a skill game operator.")};
    }
    std::string lastPageLabel() const override { return _("Validate"); }
};

} // namespace qm
