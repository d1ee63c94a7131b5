#pragma once

#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

class Label;

/// Dims what lies beneath it, and shows a turning icon over a caption. It turns while it is on an animation clock.
class BusyIndicator final : public LayoutGroup {
public:
    static constexpr std::string_view LABEL_FLAG = "label";

    const std::string& label() const { return _label; }
    void setLabel(const std::string& label) { change(_label, label, LABEL_FLAG); }

    /// One step further, however much time has passed.
    void advanceTime(double seconds);

private:
    void initialize() override;
    void draw() override;

    std::string _label;
    DisplayObject* _icon = nullptr;
    Label* _caption = nullptr;
};

} // namespace qm
