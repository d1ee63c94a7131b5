#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qm {

/// Where the app's files lie on this device.
struct Directories {
    /// What was shipped with the app; read-only.
    std::filesystem::path application;
    /// The app's own files.
    std::filesystem::path storage;
    /// The user's documents.
    std::filesystem::path documents;

    /// The file that an "app:/" or "app-storage:/" URL names. None for any other URL, and for one that climbs out of
    /// its directory, so the URL may come from a file or the server.
    std::optional<std::filesystem::path> resolve(std::string_view url) const;
};

} // namespace qm
