#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace qm {

/// Named items, encrypted at rest. An operation that fails throws, and leaves the item as it was.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual bool isSupported() const = 0;

    /// None when there is no such item; throws when there is one that has been damaged.
    virtual std::optional<Bytes> getItem(const std::string& name) = 0;
    virtual void setItem(const std::string& name, ByteView content) = 0;
    /// A missing item is no failure.
    virtual void removeItem(const std::string& name) = 0;
    /// Removes every item.
    virtual void reset() = 0;
};

} // namespace qm
