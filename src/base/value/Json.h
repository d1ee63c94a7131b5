#pragma once

#include "base/value/Value.h"

#include <string>
#include <string_view>

namespace qm::Json {

/// Throws `std::runtime_error` when `text` is not JSON or is beyond the `ValueLimits`.
/// The error quotes nothing of the text, which may hold a secret.
Value parse(std::string_view text);

/// The JSON text of `value`, without blanks or line breaks. NaN and the infinities become null.
std::string write(const Value& value);

} // namespace qm::Json
