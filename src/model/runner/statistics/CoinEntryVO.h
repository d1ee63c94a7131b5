#pragma once

#include "base/value/ValueObject.h"
#include "model/runner/CollectibleType.h"

namespace qm {

/// One collectible that the hero has picked up or left behind.
class CoinEntryVO final : public ValueObject {
public:
    CoinEntryVO();

    /// An entry of this very moment.
    static CoinEntryVO create(std::optional<CollectibleType> type);

    void fromObject(const Value& source) override;
    Value toObject() const override;

    /// Milliseconds since the app started.
    int time = 0;
    std::optional<CollectibleType> type;
};

} // namespace qm
