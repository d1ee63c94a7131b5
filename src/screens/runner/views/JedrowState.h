/*
 * Names the hero's states as constants that the clips are chosen by.
 */
#pragma once

#include "base/value/EnumItemString.h"

namespace qm {

/// What the hero is seen to do.
class JedrowState final : public EnumItemString {
public:
    // Only declared here, because the class is still incomplete at this point; the constexpr
    // definitions follow below it, where its objects can be built.
    static const JedrowState START, IDLE, RUN, HIT, SLIDE, JUMP;

private:
    using EnumItemString::EnumItemString;
};

inline constexpr JedrowState JedrowState::START{"start"};
inline constexpr JedrowState JedrowState::IDLE{"idle"};
inline constexpr JedrowState JedrowState::RUN{"run"};
inline constexpr JedrowState JedrowState::HIT{"hit"};
inline constexpr JedrowState JedrowState::SLIDE{"slide"};
inline constexpr JedrowState JedrowState::JUMP{"jump"};

} // namespace qm
