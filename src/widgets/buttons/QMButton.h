#pragma once

#include "engine/ui/controls/Button.h"

namespace qm {

/// The base of the app's buttons: it shrinks under the finger, and clicks before any other listener hears of the tap.
class QMButton : public Button {
public:
    QMButton();
    /// A button that is just this picture.
    explicit QMButton(std::string_view textureName);
};

} // namespace qm
