#pragma once

#include "engine/ui/controls/Button.h"

namespace qm {

/// A button that each tap switches on or off. While it is selected it shows its down skin.
class ToggleButton : public Button {
public:
    ToggleButton() {
        listen(*this, Event::TRIGGERED, [this] { setSelected(!_selected); });
    }

    bool isSelected() const { return _selected; }
    /// Dispatches `Event::CHANGE` when the state changes.
    void setSelected(bool selected) {
        if (std::exchange(_selected, selected) != selected) {
            showState();
            dispatchEventWith(Event::CHANGE);
        }
    }

protected:
    bool looksDown() const override { return _selected || Button::looksDown(); }

private:
    bool _selected = false;
};

} // namespace qm
