#pragma once

namespace qm {

/// Where an item is from the player's point of view: on the screen, or beyond one of its edges.
struct ItemPosition {
    enum class Horizontal { LEFT, CENTER, RIGHT };
    enum class Vertical { TOP, MIDDLE, BOTTOM };

    bool isOnScreen() const { return horizontal == Horizontal::CENTER && vertical == Vertical::MIDDLE; }
    bool operator==(const ItemPosition&) const = default;

    Horizontal horizontal = Horizontal::RIGHT;
    Vertical vertical = Vertical::BOTTOM;
};

} // namespace qm
