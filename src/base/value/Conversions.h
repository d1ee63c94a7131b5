#pragma once

#include "base/value/Value.h"

#include <string>
#include <string_view>
#include <vector>

// Lenient reading of plain values: whatever a file or the server holds gives an answer, never an error.
// `intOf(member(record, "score"))` reads 12, 12.7 and "12" as 12, and a missing key as 0.
namespace qm {

/// The value under `key`; null when `record` lacks the key or is no record.
const Value& member(const Value& record, std::string_view key);

/// `list` itself, or an empty list when it is no list.
const Value& elements(const Value& list);

/// Null and false give 0 and true 1; a text gives the number it spells; anything else is NaN.
double numberOf(const Value& value);

/// `numberOf`, cut toward zero and wrapped to 32 bits.
int intOf(const Value& value);

/// `intOf` each of the `elements`.
std::vector<int> intsOf(const Value& list);

/// False for null, false, 0, NaN and the empty text.
bool truthOf(const Value& value);

/// Empty for null. Numbers take their shortest form; lists and records give their JSON text.
std::string textOf(const Value& value);

} // namespace qm
