#pragma once

#include "base/value/EnumItemString.h"

#include <optional>

namespace qm {

/// What the hero can pick up.
class CollectibleType final : public EnumItemString {
public:
    /// Drawn from its own pictures, and worth what the level says.
    static const CollectibleType NONE;
    static const CollectibleType SILVER_COIN, COIN, COIN_BIG, DIAMOND, DIAMOND_BIG, GEM, GEM_BIG;
    static const CollectibleType POISON, POISON_BIG, PEPPER, PEPPER_BIG;
    /// Waits beyond the end of the music.
    static const CollectibleType SHERIFF_STAR;

    static std::optional<CollectibleType> fromValue(std::string_view value);

    std::string_view value() const { return _value; }
    int points() const { return _points; }
    /// Coins, diamonds and gems: what the statistics count.
    bool isCoin() const { return _points > 0; }
    /// Peppers and poisons, which change the hero's speed for a while.
    bool isTimedEffect() const;

private:
    constexpr explicit CollectibleType(std::string_view value, int points = 0)
        : EnumItemString(value), _points(points) {}

    int _points;
};

inline constexpr CollectibleType CollectibleType::NONE{"none"};
inline constexpr CollectibleType CollectibleType::SILVER_COIN{"silverCoin", 1};
inline constexpr CollectibleType CollectibleType::COIN{"coin", 2};
inline constexpr CollectibleType CollectibleType::COIN_BIG{"coinBig", 10};
inline constexpr CollectibleType CollectibleType::DIAMOND{"diamond", 5};
inline constexpr CollectibleType CollectibleType::DIAMOND_BIG{"diamondBig", 25};
inline constexpr CollectibleType CollectibleType::GEM{"gem", 7};
inline constexpr CollectibleType CollectibleType::GEM_BIG{"gemBig", 35};
inline constexpr CollectibleType CollectibleType::POISON{"poison"};
inline constexpr CollectibleType CollectibleType::POISON_BIG{"poisonBig"};
inline constexpr CollectibleType CollectibleType::PEPPER{"pepper"};
inline constexpr CollectibleType CollectibleType::PEPPER_BIG{"pepperBig"};
inline constexpr CollectibleType CollectibleType::SHERIFF_STAR{"sheriffStar"};

} // namespace qm
