#pragma once

#include "base/value/EnumItemInt.h"

namespace qm {

/// What a button of an alert stands for; the device's own dialog shows it accordingly.
class AlertButtonStyle final : public EnumItemInt {
public:
    static const AlertButtonStyle DEFAULT, CANCEL, DESTRUCTIVE, POSITIVE;

private:
    using EnumItemInt::EnumItemInt;
};

inline constexpr AlertButtonStyle AlertButtonStyle::DEFAULT{0, "default"};
inline constexpr AlertButtonStyle AlertButtonStyle::CANCEL{1, "cancel"};
inline constexpr AlertButtonStyle AlertButtonStyle::DESTRUCTIVE{2, "destructive"};
inline constexpr AlertButtonStyle AlertButtonStyle::POSITIVE{3, "positive"};

} // namespace qm
