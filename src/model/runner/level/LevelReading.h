#pragma once

#include "base/value/Value.h"

#include <string_view>

/// What the readers of a level's records have in common.
namespace qm::LevelReading {

/// NaN when the record lacks the key.
double real(const Value& record, std::string_view key);

/// Throws `std::runtime_error` when there is no list under the key.
const Value& requiredList(const Value& record, std::string_view key);

} // namespace qm::LevelReading
