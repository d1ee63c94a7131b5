/*
 * Names the parts an item can play in a level and finds one by its text, giving an empty result
 * for a text that matches none.
 */
#pragma once

#include "base/value/EnumItemString.h"

#include <optional>

namespace qm {

/// The part that an item plays in a level. One without a type is a decoration.
class RunnerGameItemType final : public EnumItemString {
public:
    // Only declared here, because the class is still incomplete inside its own body; the values
    // follow below it.
    static const RunnerGameItemType OBSTACLE, PLATFORM, ONE_WAY_PLATFORM, COLLECTIBLE;

    static std::optional<RunnerGameItemType> fromValue(std::string_view value) {
        // A new type must be added to this list as well, or fromValue() will not find it.
        for (const RunnerGameItemType type : {OBSTACLE, PLATFORM, ONE_WAY_PLATFORM, COLLECTIBLE}) {
            if (type._value == value) {
                return type;
            }
        }
        return std::nullopt;
    }

    std::string_view value() const { return _value; }

private:
    using EnumItemString::EnumItemString;
};

inline constexpr RunnerGameItemType RunnerGameItemType::OBSTACLE{"obstacle"};
inline constexpr RunnerGameItemType RunnerGameItemType::PLATFORM{"platform"};
inline constexpr RunnerGameItemType RunnerGameItemType::ONE_WAY_PLATFORM{"oneWayPlatform"};
inline constexpr RunnerGameItemType RunnerGameItemType::COLLECTIBLE{"collectible"};

} // namespace qm
