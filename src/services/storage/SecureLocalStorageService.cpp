/*
 * Keeps each record as AMF 3 bytes packed with zlib in the key-value store, and undoes the two
 * steps in reverse on loading. Every operation asks checkSupport first and leaves the store alone
 * when there is no support. Calls on the store run inside attempt, so a failure there ends in a
 * result and not in an exception for the caller.
 */
#include "services/storage/SecureLocalStorageService.h"

#include "base/log/Attempt.h"
#include "base/value/Amf3.h"
#include "base/value/ValueLimits.h"
#include "base/value/Zlib.h"
#include "device/IKeyValueStore.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

const std::string STORE_NAME = "KeyValueStore";

std::string placeOf(const std::string& name) {
    return STORE_NAME + " with name '" + name + "'";
}

} // namespace

Value SecureLocalStorageService::loadObject(const std::string& name) {
    Value record;
    if (checkSupport()) {
        // The assignment comes last inside the attempt, so a failure in reading, inflating or
        // decoding leaves the record null. A name with no item gives null too, so the caller
        // cannot tell the two apart.
        attempt("Error loading object from " + placeOf(name), [&] {
            if (const std::optional<Bytes> item = _store.getItem(name)) {
                // The limit bounds the inflated size, since a small stream can unpack to a very
                // large one.
                record = Amf3::decode(Zlib::inflate(*item, ValueLimits::MAX_BYTES));
            }
        });
    }
    return record;
}

bool SecureLocalStorageService::saveObject(const std::string& name, const Value& data) {
    if (!checkSupport()) {
        return false;
    }
    // Encoding stays outside the attempt, so data that cannot be encoded throws to the caller
    // before the store is touched.
    const Bytes item = Zlib::deflate(Amf3::encode(data));
    return attempt("Error saving object into " + placeOf(name), [&] { _store.setItem(name, item); });
}

bool SecureLocalStorageService::removeObject(const std::string& name) {
    return checkSupport() && attempt("Error removing object from " + placeOf(name), [&] { _store.removeItem(name); });
}

bool SecureLocalStorageService::removeAllObjects() {
    return checkSupport() && attempt("Error removing objects from " + STORE_NAME, [&] { _store.reset(); });
}

bool SecureLocalStorageService::checkSupport() const {
    if (!_store.isSupported()) {
        warning(STORE_NAME + " is not supported!");
    }
    return _store.isSupported();
}

} // namespace qm
