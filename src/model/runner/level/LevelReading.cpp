/*
 * Small helpers for level records, one tolerant of a missing key and one strict.
 */
#include "model/runner/level/LevelReading.h"

#include "base/math/Numbers.h"
#include "base/value/Conversions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qm::LevelReading {

double real(const Value& record, std::string_view key) {
    // Looking for the key first keeps a missing number apart from a stored 0.
    return record.contains(key) ? numberOf(member(record, key)) : NOT_A_NUMBER;
}

const Value& requiredList(const Value& record, std::string_view key) {
    const Value& list = member(record, key);
    if (!list.is_array()) {
        throw std::runtime_error(fmt::format("A list \"{}\" is missing", key));
    }
    // The reference points into the record, which must outlive its use.
    return list;
}

} // namespace qm::LevelReading
