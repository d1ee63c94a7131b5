#pragma once

#include "base/value/ValueObject.h"

namespace qm {

class SecureLocalStorageService;

/// The sound switch and the player's profile on the social network, read from the store when the record is made.
class UserSettingsVO final : public ValueObject {
public:
    explicit UserSettingsVO(SecureLocalStorageService& storage);

    bool soundEnabled() const { return _soundEnabled; }
    /// Saves the record, and silences every sound of the app or lets them be heard.
    void setSoundEnabled(bool enabled);

    bool hasInfo() const { return id.has_value(); }
    /// Fills the profile from the social network's record of a user. Does not save.
    void fromGraphAPIObject(const Value& source);
    /// Forgets the profile, switches the sound on, and saves.
    void clear();

    void fromObject(const Value& source) override;
    void save() const;

    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> linkUrl;
    std::optional<std::string> pictureUrl;

private:
    void load();

    SecureLocalStorageService& _storage;
    bool _soundEnabled = true;
};

} // namespace qm
