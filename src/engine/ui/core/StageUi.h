#pragma once

#include "engine/display/Sprite.h"
#include "engine/ui/core/ValidationQueue.h"

#include <string>
#include <vector>

namespace qm {

/// What the controls of one stage share: the validation queue, the layer that holds the pop-ups, and the back key.
///
/// One press of the back key reaches one handler: the frontmost modal pop-up's, or else that of the innermost active
/// screen that has one.
class StageUi final : public Sprite {
public:
    /// A child of the stage, made when it is first asked for.
    static StageUi& of(Stage& stage);

    ValidationQueue& validationQueue() { return _validationQueue; }
    /// The id of the active screen of each navigator, outermost first.
    std::vector<std::string> activeScreenIDs() const;

private:
    void addedToStage() override;
    void nativeStage_backKeyHandler();

    ValidationQueue _validationQueue;
};

} // namespace qm
