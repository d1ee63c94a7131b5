/*
 * Tests truthiness before writing, so a falsy value never reaches the JSON writer.
 */
#include "base/log/Stringify.h"

#include "base/value/Conversions.h"
#include "base/value/Json.h"

namespace qm {

std::string stringify(const Value& object) {
    return truthOf(object) ? Json::write(object) : "null";
}

} // namespace qm
