#pragma once

#include "base/files/NamedPaths.h"

/// Where the two files of a user-made map lie. Both are named after the map, whose name may have been read from a file:
/// for a name that would lead out of the folder, the functions throw.
namespace qm::MapFiles {

constexpr std::string_view RECORD_EXTENSION = ".json";

std::filesystem::path record(const MapsDir& folder, const std::string& name);
std::filesystem::path picture(const MapsDir& folder, const std::string& name);
/// Stays true when the system moves the storage directory.
std::string pictureURL(const MapsDir& folder, const std::string& name);

void checkName(const std::string& name);

} // namespace qm::MapFiles
