#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <string>

/// Random values that are made at the first launch and kept in files that only the user can read.
namespace qm::Secrets {

/// The file's content. A file that is missing or not of this size is made anew. Throws when it cannot be.
Bytes loadOrMake(const std::filesystem::path& file, std::size_t size);

/// The id that names this installation to the app's maker; empty when it cannot be kept.
std::string vendorId(const std::filesystem::path& storageDirectory);

std::string toHex(ByteView bytes);

} // namespace qm::Secrets
