#pragma once

#include "base/value/EnumItemString.h"

namespace qm {

/// The id under which a navigator knows a screen.
class ScreenNameBase : public EnumItemString {
public:
    std::string value() const { return toString(); }

protected:
    using EnumItemString::EnumItemString;
};

} // namespace qm
