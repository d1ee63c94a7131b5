/*
 * Finds the collectible constant for a text value, and tells which constants act for a time.
 */
#include "model/runner/CollectibleType.h"

namespace qm {

std::optional<CollectibleType> CollectibleType::fromValue(std::string_view value) {
    // A constant left out of this list cannot be found by its text, even though the header
    // declares it.
    for (const CollectibleType type : {NONE, SILVER_COIN, COIN, COIN_BIG, DIAMOND, DIAMOND_BIG, GEM, GEM_BIG, POISON,
                                       POISON_BIG, PEPPER, PEPPER_BIG, SHERIFF_STAR}) {
        if (type._value == value) {
            return type;
        }
    }
    return std::nullopt;
}

bool CollectibleType::isTimedEffect() const {
    return *this == POISON || *this == POISON_BIG || *this == PEPPER || *this == PEPPER_BIG;
}

} // namespace qm
