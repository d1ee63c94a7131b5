#pragma once

#include "base/value/Value.h"

#include <string>

namespace qm {

/// A plain value for a log line: its JSON text, or "null" for null, false, 0, NaN and the empty text.
std::string stringify(const Value& object);

} // namespace qm
