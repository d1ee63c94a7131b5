#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The base of enumerations whose values are texts.
///
/// Each value is one constant of its class, passed around by copy. Two are equal when they are copies of the
/// same constant, whatever their texts. `ScaleMode` shows how to declare one.
class EnumItemString {
public:
    std::string toString() const { return std::string(_value); }

    constexpr bool operator==(const EnumItemString& other) const { return _constant == other._constant; }
    /// Orders by text, so that values can be the keys of a map.
    constexpr bool operator<(const EnumItemString& other) const { return _value < other._value; }

protected:
    constexpr explicit EnumItemString(std::string_view value) : _value(value), _constant(this) {}

    std::string_view _value;

private:
    const EnumItemString* _constant;
};

} // namespace qm
