#pragma once

#include <filesystem>
#include <string>

namespace qm {

// The context's named values. Each is a type of its own, so that a constructor can ask for it.

/// The folder "assets" of the application directory.
struct AssetsDir {
    std::filesystem::path path;
};

/// The folder "maps" of the storage directory.
struct MapsDir {
    std::filesystem::path path;
};

/// Where the configuration file is.
struct ConfigURL {
    std::string url;
};

} // namespace qm
