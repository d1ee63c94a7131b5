#pragma once

#include "screens/prize/SheriffScreenBase.h"

namespace qm {

/// The sheriff congratulates the player on all missions, and says where the prize is handed out.
class AllMissionsCompleteCharacterScreen final : public SheriffScreenBase {
    void initialize() override;
    std::vector<std::string> getMessagesToShow() const override;
    std::string lastPageLabel() const override;
};

} // namespace qm
