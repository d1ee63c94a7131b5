#pragma once

#include "engine/ui/theme/StockButton.h"

namespace qm {

/// A button that shows one of several texts and, when tapped, a pop-up list of them all.
/// Dispatches `Event::CHANGE` when the user has chosen another one.
class PickerList final : public StockButton {
public:
    PickerList(std::vector<std::string> items, const std::string& selectedItem);

    const std::string& selectedItem() const { return label(); }

private:
    void open();
    void close();
    void choose(const std::string& item);
    void arranged() override;
    void removedFromStage() override { close(); }

    std::vector<std::string> _items;
    DisplayObject& _arrow;
    Weak<Control> _popUp;
};

} // namespace qm
