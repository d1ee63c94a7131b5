/*
 * Copies a record's fields from and to plain values through a table of keys and member pointers.
 * `std::visit` recovers each field's type, and `assign` or `plainValueOf` converts it. Member
 * pointers are not tied to one object, so a copied table works on the copy's own fields.
 */
#include "base/value/ValueObject.h"

#include "base/value/Conversions.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace qm {
namespace {

using OptionalText = std::optional<std::string>;

template <class Type>
void assign(Type& field, const Value& value) {
    // Must come before the integral case, which also matches bool and would cut 0.5 to 0, hence
    // false.
    if constexpr (std::is_same_v<Type, bool>) {
        field = truthOf(value);
    } else if constexpr (std::is_integral_v<Type>) {
        // An unsigned field survives the detour through int: 4294967295 wraps to -1, and the cast
        // turns it back.
        field = static_cast<Type>(intOf(value));
    } else if constexpr (std::is_same_v<Type, double>) {
        field = numberOf(value);
    } else if constexpr (std::is_same_v<Type, std::string>) {
        field = textOf(value);
    } else if constexpr (std::is_same_v<Type, OptionalText>) {
        field = value.is_null() ? OptionalText() : textOf(value);
    } else {
        field = value;
    }
}

template <class Type>
Value plainValueOf(const Type& field) {
    if constexpr (std::is_same_v<Type, OptionalText>) {
        return field ? Value(*field) : Value();
    } else {
        return field;
    }
}

std::string qualifiedName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so `std::free` must release it. It is null on
    // failure, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

} // namespace

void ValueObject::fromObject(const Value& source) {
    for (const SharedProperty& property : _sharedProperties) {
        // A key that is present but null still overwrites its field, an int with 0 for example. A
        // source that is no record finds nothing and changes nothing.
        if (const auto value = source.find(property.remoteName); value != source.end()) {
            std::visit([&](auto field) { assign(this->*field, *value); }, property.field);
        }
    }
}

Value ValueObject::toObject() const {
    Value record = Value::object();
    for (const SharedProperty& property : _sharedProperties) {
        record[std::string(property.remoteName)] =
            std::visit([this](auto field) { return plainValueOf(this->*field); }, property.field);
    }
    return record;
}

std::string ValueObject::toString() const {
    // The qualified call bypasses overrides of `toObject`, so keys that a subclass adds there do
    // not appear.
    return Json::write(Value{{qualifiedName(typeid(*this)), ValueObject::toObject()}});
}

void ValueObject::removeSharedProperty(std::string_view localName) {
    std::erase_if(_sharedProperties, [&](const SharedProperty& property) { return property.localName == localName; });
}

void ValueObject::share(const SharedProperty& property) {
    // Keeps one entry for each local name: sharing it again replaces the earlier entry and moves
    // the key to the end of the written record.
    removeSharedProperty(property.localName);
    _sharedProperties.push_back(property);
}

} // namespace qm
