#pragma once

#include "base/events/EventDispatcher.h"
#include "base/lifetime/Weak.h"
#include "engine/ui/controls/ToggleButton.h"

namespace qm {

/// Keeps at most one of its toggle buttons selected. Dispatches `Event::CHANGE` once for each change of the selection.
class ToggleGroup final : public EventDispatcher {
public:
    /// The button must not be selected yet.
    void addItem(ToggleButton& button);

    /// Null while none is selected.
    ToggleButton* selectedItem() const { return _selected.get(); }
    void clearSelection();

private:
    void button_changeHandler(ToggleButton& button);

    Weak<ToggleButton> _selected;
};

} // namespace qm
