/*
 * Keeps random bytes in files, so that a value drawn once is found again later. vendorId puts a
 * hex form on top and turns a failure into a warning and an empty id.
 */
#include "hosts/common/Secrets.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"

#include <fmt/format.h>
#include <sodium.h>

namespace qm::Secrets {

Bytes loadOrMake(const std::filesystem::path& file, std::size_t size) {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("The encryption library cannot start");
    }
    if (std::filesystem::exists(file)) {
        if (Bytes kept = FileUtils::readByteArrayFromFile(file); kept.size() == size) {
            return kept;
        }
        error("Replacing a damaged file", file.string());
    }
    Bytes made(size);
    randombytes_buf(made.data(), made.size());
    FileUtils::writeByteArrayToFile(made, file);
    return made;
}

std::string vendorId(const std::filesystem::path& storageDirectory) {
    constexpr std::size_t ID_BYTES = 16;
    try {
        return toHex(loadOrMake(storageDirectory / "vendor.id", ID_BYTES));
    } catch (const std::exception& problem) {
        warning(problem.what());
        return {};
    }
}

std::string toHex(ByteView bytes) {
    // Two zero-padded digits a byte: 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace qm::Secrets
