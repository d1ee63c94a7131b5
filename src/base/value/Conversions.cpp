/*
 * Reads loosely typed plain values as numbers, flags and texts. Integers pass through `numberOf`,
 * as do flags unless the value is a text, list or record, and NaN there marks what has no number.
 * A missing key or a non-list yields a reference to a static constant, which stays valid after the
 * call.
 */
#include "base/value/Conversions.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

namespace qm {
namespace {

double textToNumber(const std::string& text) {
    // For a blank text the search gives npos, and npos + 1 wraps to 0, so nothing is left and the
    // result is 0.
    const std::string trimmed = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    char* end = nullptr;
    const double number = std::strtod(trimmed.c_str(), &end);
    // The whole text must be used up: "12 " gives 12, but "12px" stops at the p and gives NaN.
    return end == trimmed.c_str() + trimmed.size() ? number : NOT_A_NUMBER;
}

} // namespace

const Value& member(const Value& record, std::string_view key) {
    static const Value NONE;
    const auto found = record.find(key);
    return found == record.end() ? NONE : *found;
}

const Value& elements(const Value& list) {
    static const Value EMPTY = Value::array();
    return list.is_array() ? list : EMPTY;
}

double numberOf(const Value& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        return textToNumber(value.get_ref<const std::string&>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    return value.is_null() ? 0 : NOT_A_NUMBER;
}

int intOf(const Value& value) {
    return toInt32(numberOf(value));
}

std::vector<int> intsOf(const Value& list) {
    std::vector<int> numbers;
    for (const Value& element : elements(list)) {
        numbers.push_back(intOf(element));
    }
    return numbers;
}

bool truthOf(const Value& value) {
    if (value.is_string()) {
        return !value.get_ref<const std::string&>().empty();
    }
    // Lists and records, even empty ones, must be settled first, as their NaN would count as
    // false.
    return value.is_structured() || std::abs(numberOf(value)) > 0;
}

std::string textOf(const Value& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_number_float() ? realToText(value.get<double>()) : Json::write(value);
}

} // namespace qm
