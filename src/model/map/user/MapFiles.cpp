/*
 * Builds the paths and the picture URL of a map's files, each by way of `fileName()`, which checks
 * the name before using it.
 */
#include "model/map/user/MapFiles.h"

#include "base/files/FileUtils.h"

#include <stdexcept>

namespace qm::MapFiles {

namespace {

constexpr std::string_view PICTURE_EXTENSION = ".png";

std::string fileName(const std::string& name, std::string_view extension) {
    checkName(name);
    return name + std::string(extension);
}

} // namespace

std::filesystem::path record(const MapsDir& folder, const std::string& name) {
    return folder.path / fileName(name, RECORD_EXTENSION);
}

std::filesystem::path picture(const MapsDir& folder, const std::string& name) {
    return folder.path / fileName(name, PICTURE_EXTENSION);
}

std::string pictureURL(const MapsDir& folder, const std::string& name) {
    // Uses only the folder's last part: for `/data/maps` and the map "Park" it gives
    // `app-storage:/maps/Park.png`.
    return "app-storage:/" + folder.path.filename().string() + "/" + fileName(name, PICTURE_EXTENSION);
}

void checkName(const std::string& name) {
    if (!FileUtils::isPlainFileName(name)) {
        throw std::runtime_error("A map cannot have the name '" + name + "'");
    }
}

} // namespace qm::MapFiles
