#pragma once

#include "model/missions/MissionId.h"
#include "model/runner/CollectibleType.h"

#include <array>
#include <vector>

namespace qm {

/// Collectibles that earn a bonus together, by the share of them that the hero has picked up.
class CollectibleTypeGroup final : public EnumItemString {
public:
    static const CollectibleTypeGroup COINS, DIAMONDS, GEMS;

    /// Every game has the same three.
    static std::vector<CollectibleTypeGroup> getItemGroupsByGameId(MissionId) { return {COINS, DIAMONDS, GEMS}; }

    std::array<CollectibleType, 2> types;

private:
    constexpr CollectibleTypeGroup(std::string_view value, CollectibleType small, CollectibleType big)
        : EnumItemString(value), types{small, big} {}
};

inline constexpr CollectibleTypeGroup CollectibleTypeGroup::COINS{"coins", CollectibleType::COIN,
                                                                  CollectibleType::COIN_BIG};
inline constexpr CollectibleTypeGroup CollectibleTypeGroup::DIAMONDS{"diamonds", CollectibleType::DIAMOND,
                                                                     CollectibleType::DIAMOND_BIG};
inline constexpr CollectibleTypeGroup CollectibleTypeGroup::GEMS{"gems", CollectibleType::GEM,
                                                                 CollectibleType::GEM_BIG};

} // namespace qm
