#pragma once

#include "services/navigation/NavigationEvent.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/QMButton.h"

namespace qm {

/// Sends a bubbling "goBack", for a screen, navigator or mediator above it to turn into one step back.
class BackButton final : public QMButton {
public:
    BackButton() : QMButton(TextureName::BACK_BUTTON) {
        listen(*this, Event::TRIGGERED, [this] {
            if (goBackSignal) {
                goBackSignal->dispatch();
            } else {
                dispatchEventWith(NavigationEvent::GO_BACK, true);
            }
        });
    }

    /// An owner that takes the step itself names its signal here, and no event is sent.
    const Signal<>* goBackSignal = nullptr;
};

} // namespace qm
