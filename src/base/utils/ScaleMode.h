#pragma once

#include "base/value/EnumItemString.h"

namespace qm {

/// How content is fitted to an area.
class ScaleMode final : public EnumItemString {
public:
    /// Keeps its own size.
    static const ScaleMode NONE;
    /// Takes the area's size, whatever its shape.
    static const ScaleMode STRETCH;
    /// Keeps its shape and fits inside the area.
    static const ScaleMode LETTERBOX;
    /// Keeps its shape and covers the area.
    static const ScaleMode ZOOM;

private:
    using EnumItemString::EnumItemString;
};

inline constexpr ScaleMode ScaleMode::NONE{"none"};
inline constexpr ScaleMode ScaleMode::STRETCH{"stretch"};
inline constexpr ScaleMode ScaleMode::LETTERBOX{"letterbox"};
inline constexpr ScaleMode ScaleMode::ZOOM{"zoom"};

} // namespace qm
