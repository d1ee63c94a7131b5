#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The base of enumerations whose values are whole numbers, declared and compared like an `EnumItemString`.
class EnumItemInt {
public:
    constexpr int value() const { return _value; }
    constexpr std::string_view description() const { return _description; }
    /// The description, or the number when there is none.
    std::string toString() const { return _description.empty() ? std::to_string(_value) : std::string(_description); }

    constexpr bool operator==(const EnumItemInt& other) const { return _constant == other._constant; }

protected:
    constexpr explicit EnumItemInt(int value, std::string_view description = {})
        : _value(value), _description(description), _constant(this) {}

private:
    int _value;
    std::string_view _description;
    const EnumItemInt* _constant;
};

} // namespace qm
