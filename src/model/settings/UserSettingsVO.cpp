/*
 * Keeps the profile and the sound switch in one stored record, and passes the switch on to the
 * mixer. Setting the sound always saves, whereas filling the profile leaves saving to the caller.
 */
#include "model/settings/UserSettingsVO.h"

#include "base/value/Conversions.h"
#include "engine/audio/SoundMixer.h"
#include "services/storage/SecureLocalStorageService.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr const char* RECORD_NAME = "UserSettings";

} // namespace

UserSettingsVO::UserSettingsVO(SecureLocalStorageService& storage) : _storage(storage) {
    addSharedProperty("id", &UserSettingsVO::id);
    addSharedProperty("name", &UserSettingsVO::name);
    addSharedProperty("firstName", &UserSettingsVO::firstName);
    addSharedProperty("lastName", &UserSettingsVO::lastName);
    addSharedProperty("linkUrl", &UserSettingsVO::linkUrl);
    addSharedProperty("pictureUrl", &UserSettingsVO::pictureUrl);
    addSharedProperty("soundEnabled", &UserSettingsVO::_soundEnabled);
    load();
}

void UserSettingsVO::setSoundEnabled(bool enabled) {
    _soundEnabled = enabled;
    save();
    SoundMixer::setVolume(enabled ? 1 : 0);
}

void UserSettingsVO::fromGraphAPIObject(const Value& source) {
    // Calls the base version directly, as only profile keys are given here and the sound is not to
    // be touched.
    ValueObject::fromObject({
        {"id", member(source, "id")},
        {"name", member(source, "name")},
        {"firstName", member(source, "first_name")},
        {"lastName", member(source, "last_name")},
        {"linkUrl", member(source, "link")},
        {"pictureUrl", member(member(member(source, "picture"), "data"), "url")},
    });
}

void UserSettingsVO::clear() {
    // The profile is emptied first because `setSoundEnabled()` already saves the whole record.
    id = name = firstName = lastName = linkUrl = pictureUrl = std::nullopt;
    setSoundEnabled(true);
    save();
}

void UserSettingsVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    // The base class has only set the field by now; this applies it to the mixer, and writes the
    // record back as well. A source without the key leaves the mixer as it is.
    if (source.contains("soundEnabled")) {
        setSoundEnabled(_soundEnabled);
    }
}

void UserSettingsVO::save() const {
    _storage.saveObject(RECORD_NAME, toObject());
}

void UserSettingsVO::load() {
    fromObject(_storage.loadObject(RECORD_NAME));
}

} // namespace qm
