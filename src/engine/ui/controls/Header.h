#pragma once

#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

class Button;
class Label;

/// A bar for the top of a screen or a panel, in the stock look: a title, with buttons beside it.
/// What is in the centre gives way to the sides, first by moving and then by shrinking.
class Header final : public LayoutGroup {
public:
    enum class Side { LEFT, CENTER, RIGHT };

    explicit Header(const std::string& title = {});

    void setTitle(const std::string& title);
    /// The button comes after those that the side already has.
    Button& addButton(Side side, const std::string& label);

private:
    LayoutGroup& addSide(const Placement& layoutData);
    void arranged() override;

    LayoutGroup& _left;
    LayoutGroup& _center;
    LayoutGroup& _right;
    Label& _title;
};

} // namespace qm
