#pragma once

#include "engine/ui/navigation/Screen.h"

namespace qm {

/// The legal text in the player's language, to scroll through.
class LegalMentionsScreen final : public Screen {
private:
    void initialize() override;
};

} // namespace qm
