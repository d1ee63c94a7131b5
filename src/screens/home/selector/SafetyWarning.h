#pragma once

#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

/// What the two notices before a mission share: a column, as wide as its picture, that opens with a warning.
class SafetyWarning : public LayoutGroup {
protected:
    /// The place of everything but the spacers.
    static constexpr Placement COLUMN{.percentWidth = 80};

    /// Sets the notice's width and adds its title and text.
    void addHeading(const std::string& text, std::string_view pictureName);
    void addPicture(std::string_view pictureName);
};

} // namespace qm
