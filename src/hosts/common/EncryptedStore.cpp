/*
 * Seals items into files and opens them again. Reading, writing and removing all begin with
 * fileOf(), which hashes the name with a key and so loads the key file at the first call. Writing
 * then puts a fresh nonce before the encrypted content, and reading takes it from there.
 */
#include "hosts/common/EncryptedStore.h"

#include "base/files/FileUtils.h"
#include "hosts/common/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace qm {

namespace {

// A file is the nonce, the encrypted content and the tag.
constexpr std::size_t NONCE_BYTES = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TAG_BYTES = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t CIPHER_KEY_BYTES = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t NAME_KEY_BYTES = crypto_generichash_KEYBYTES;

} // namespace

EncryptedStore::EncryptedStore(const std::filesystem::path& storageDirectory)
    : _folder(storageDirectory / "store"), _keyFile(storageDirectory / "store.key") {}

std::optional<Bytes> EncryptedStore::getItem(const std::string& name) {
    const auto file = fileOf(name);
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    const Bytes sealed = FileUtils::readByteArrayFromFile(file);
    // Nonce and tag take 24 + 16 = 40 bytes, so a file of 45 holds 5 bytes of content and one of
    // 40 an empty item. In a shorter file the subtraction below would wrap round.
    if (sealed.size() >= NONCE_BYTES + TAG_BYTES) {
        const Bytes label = toBytes(name);
        Bytes content(sealed.size() - NONCE_BYTES - TAG_BYTES);
        // The name is authenticated too, so a file moved to another item's place fails here.
        // Failure throws, which keeps damage apart from an absent item.
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(content.data(), nullptr, nullptr, &sealed[NONCE_BYTES],
                                                       sealed.size() - NONCE_BYTES, label.data(), label.size(),
                                                       sealed.data(), cipherKey()) == 0) {
            return content;
        }
    }
    throw std::runtime_error("The stored item " + name + " is damaged");
}

void EncryptedStore::setItem(const std::string& name, ByteView content) {
    const auto file = fileOf(name);
    const Bytes label = toBytes(name);
    Bytes sealed(NONCE_BYTES + content.size() + TAG_BYTES);
    // A new nonce for every write, since one must not repeat under the same key; this kind is long
    // enough to be drawn at random.
    randombytes_buf(sealed.data(), NONCE_BYTES);
    crypto_aead_xchacha20poly1305_ietf_encrypt(&sealed[NONCE_BYTES], nullptr, content.data(), content.size(),
                                               label.data(), label.size(), nullptr, sealed.data(), cipherKey());
    FileUtils::writeByteArrayToFile(sealed, file);
}

void EncryptedStore::removeItem(const std::string& name) {
    // An item that does not exist is no error.
    std::filesystem::remove(fileOf(name));
}

void EncryptedStore::reset() {
    // The key file lies outside this folder and survives, so later items use the same keys.
    std::filesystem::remove_all(_folder);
}

const std::uint8_t* EncryptedStore::cipherKey() {
    if (_keys.empty()) {
        _keys = Secrets::loadOrMake(_keyFile, CIPHER_KEY_BYTES + NAME_KEY_BYTES);
    }
    return _keys.data();
}

const std::uint8_t* EncryptedStore::nameKey() {
    // Calling cipherKey() makes sure that the keys are loaded before the offset is applied.
    return cipherKey() + CIPHER_KEY_BYTES;
}

std::filesystem::path EncryptedStore::fileOf(const std::string& name) {
    const Bytes label = toBytes(name);
    // 16 bytes, which give a file name of 32 hex digits.
    std::uint8_t hash[crypto_generichash_BYTES_MIN];
    crypto_generichash(hash, sizeof hash, label.data(), label.size(), nameKey(), NAME_KEY_BYTES);
    return _folder / Secrets::toHex(hash);
}

} // namespace qm
