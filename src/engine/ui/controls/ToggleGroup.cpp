/*
 * Follows the change events of its buttons and deselects the old button when another is selected.
 */
#include "engine/ui/controls/ToggleGroup.h"

namespace qm {

void ToggleGroup::addItem(ToggleButton& button) {
    listen(button, Event::CHANGE, [this, &button] { button_changeHandler(button); });
}

void ToggleGroup::clearSelection() {
    if (_selected) {
        _selected->setSelected(false);
    }
}

void ToggleGroup::button_changeHandler(ToggleButton& button) {
    if (button.isSelected()) {
        // _selected names the new button before the old one is switched off, so the old one's
        // event matches neither branch.
        if (const Weak<ToggleButton> previous = std::exchange(_selected, button)) {
            previous->setSelected(false);
        }
        dispatchEventWith(Event::CHANGE);
    } else if (&button == _selected.get()) {
        _selected = {};
        dispatchEventWith(Event::CHANGE);
    }
}

} // namespace qm
