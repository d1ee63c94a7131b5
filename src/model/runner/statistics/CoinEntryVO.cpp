/*
 * Stamps a collectible with the run loop's clock, and adds its type by hand to the shared
 * properties that the base class reads and writes.
 */
#include "model/runner/statistics/CoinEntryVO.h"

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"
#include "base/value/Conversions.h"

#include <nlohmann/json.hpp>

namespace qm {

CoinEntryVO::CoinEntryVO() {
    addSharedProperty("time", &CoinEntryVO::time);
}

CoinEntryVO CoinEntryVO::create(std::optional<CollectibleType> type) {
    CoinEntryVO entry;
    entry.time = toInt32(RunLoop::current().milliseconds());
    entry.type = type;
    return entry;
}

void CoinEntryVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    type = CollectibleType::fromValue(textOf(member(source, "type")));
}

Value CoinEntryVO::toObject() const {
    Value record = ValueObject::toObject();
    // An entry without a type still gets the key, with a null value.
    record["type"] = type ? Value(type->value()) : Value();
    return record;
}

} // namespace qm
