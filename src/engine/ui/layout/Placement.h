#pragma once

#include <optional>

namespace qm {

class DisplayObject;

/// A distance from an edge or the centre of the container, or of a sibling: `20` or `{10, _icon}`.
struct Anchor {
    constexpr Anchor() = default;
    constexpr Anchor(double offset, const DisplayObject* sibling = nullptr)
        : offset(offset), sibling(sibling), isSet(true) {}

    explicit constexpr operator bool() const { return isSet; }
    bool operator==(const Anchor&) const = default;

    double offset = 0;
    /// Only ever compared with the container's children; once it has left them the container takes its place.
    const DisplayObject* sibling = nullptr;
    bool isSet = false;
};

/// A control's layout data: what it asks of its parent's layout.
///
///     button.setLayoutData({.top = 20, .right = 20});
///     caption.setLayoutData({.top = {10, _icon}, .horizontalCenter = 0, .percentWidth = 80});
///
/// Only the anchor layout reads the anchors. An edge anchored to a sibling keeps its distance from the sibling's
/// facing edge, and two opposite edges stretch the control. Along a row or a column the percentages share out the
/// room that the other children leave.
struct Placement {
    Anchor top{};
    Anchor right{};
    Anchor bottom{};
    Anchor left{};
    Anchor horizontalCenter{};
    Anchor verticalCenter{};
    std::optional<double> percentWidth{};
    std::optional<double> percentHeight{};

    bool operator==(const Placement&) const = default;
};

/// Stretches a control over the whole of its parent.
inline constexpr Placement FILL_PARENT{.top = 0, .right = 0, .bottom = 0, .left = 0};

} // namespace qm
