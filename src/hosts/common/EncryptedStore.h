#pragma once

#include "device/IKeyValueStore.h"

#include <filesystem>

namespace qm {

/// Keeps each item in a file of its own, encrypted and authenticated together with its name (XChaCha20-Poly1305). A
/// file's name tells nothing either: it is a keyed hash of the item's.
///
/// The key lies beside the items. That stops a visitor from reading or editing a record, but not whoever takes the key.
class EncryptedStore final : public IKeyValueStore {
public:
    explicit EncryptedStore(const std::filesystem::path& storageDirectory);

    bool isSupported() const override { return true; }

    std::optional<Bytes> getItem(const std::string& name) override;
    void setItem(const std::string& name, ByteView content) override;
    void removeItem(const std::string& name) override;
    void reset() override;

private:
    const std::uint8_t* cipherKey();
    const std::uint8_t* nameKey();
    std::filesystem::path fileOf(const std::string& name);

    std::filesystem::path _folder;
    std::filesystem::path _keyFile;
    /// The cipher's key and then the names' one. Read at first use, so that a failure is that of an operation.
    Bytes _keys;
};

} // namespace qm
