#pragma once

namespace qm {

/// How a picture is combined with what lies behind it.
enum class BlendMode {
    INHERIT, ///< As its parent is.
    NORMAL,
    ADD,
    MULTIPLY,
};

} // namespace qm
