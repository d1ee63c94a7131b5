#pragma once

#include "base/value/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

/// The base of every record that is stored, read from a data file or exchanged with the server.
///
/// A subclass names its shared fields in its constructor, and the base copies them from and to plain values:
///
///     addSharedProperty("score", &GameVO::score);
///
/// One that holds lists, points or other records overrides `fromObject` and `toObject`, calls the base
/// first, and converts those keys itself. Records may be copied.
class ValueObject {
public:
    virtual ~ValueObject() = default;

    /// Copies the shared properties whose keys `source` holds, converted to the type of their fields
    /// (see Conversions.h). The others keep their values.
    virtual void fromObject(const Value& source);
    /// A new record of every shared property.
    virtual Value toObject() const;
    /// The class's name and its shared properties as JSON, for the log.
    virtual std::string toString() const;

protected:
    ValueObject() = default;
    ValueObject(const ValueObject&) = default;
    ValueObject& operator=(const ValueObject&) = default;

    /// Shares `field` under the key `remoteName`, or `localName` when that is empty. Both names are literals.
    /// A field is a `bool`, an `int`, an `unsigned`, a `double`, a `Value`, or a text: an optional one keeps
    /// null, a plain one reads it as empty.
    template <class Record, class Type>
    void addSharedProperty(std::string_view localName, Type Record::*field, std::string_view remoteName = {}) {
        share({localName, remoteName.empty() ? localName : remoteName, static_cast<Type ValueObject::*>(field)});
    }
    void removeSharedProperty(std::string_view localName);

private:
    struct SharedProperty {
        std::string_view localName;
        std::string_view remoteName;
        std::variant<bool ValueObject::*, int ValueObject::*, unsigned ValueObject::*, double ValueObject::*,
                     std::string ValueObject::*, std::optional<std::string> ValueObject::*, Value ValueObject::*>
            field;
    };

    void share(const SharedProperty& property);

    std::vector<SharedProperty> _sharedProperties;
};

} // namespace qm
