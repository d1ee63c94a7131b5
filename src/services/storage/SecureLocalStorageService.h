#pragma once

#include "base/value/Value.h"

#include <string>

namespace qm {

class IKeyValueStore;

/// Keeps named records in the device's encrypted store, each as AMF 3 inside one zlib stream.
/// A failure of the store is logged and answered with null or false; the caller carries on with what it has.
class SecureLocalStorageService {
public:
    explicit SecureLocalStorageService(IKeyValueStore& store) : _store(store) {}

    /// Null when nothing is stored under the name, or what is stored cannot be read.
    Value loadObject(const std::string& name);
    /// Throws when `data` cannot be encoded, which is the caller's fault and not the store's.
    bool saveObject(const std::string& name, const Value& data);
    /// A missing record is no failure.
    bool removeObject(const std::string& name);
    bool removeAllObjects();

private:
    bool checkSupport() const;

    IKeyValueStore& _store;
};

} // namespace qm
