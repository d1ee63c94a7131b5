#include "services/storage/FileSystemStorageService.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "device/ISystem.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace fs = std::filesystem;

FileSystemStorageService::FileSystemStorageService(const ISystem& system) {
    setRootDir(system.directories().storage);
}

void FileSystemStorageService::setRootDir(fs::path rootDir) {
    _rootDir = std::move(rootDir);
    if (!_rootDir.empty()) {
        info("FileSystemStorageService.rootDir", _rootDir.string());
    }
}

bool FileSystemStorageService::saveObject(const std::string& name, const Value& data) {
    if (_rootDir.empty()) {
        return false;
    }
    if (!fs::is_directory(_rootDir)) {
        fs::remove(_rootDir);
        fs::create_directories(_rootDir);
    }
    try {
        FileUtils::writeJSONToFile(data, fileOf(name));
        return true;
    } catch (const std::exception&) {
        warning("Can't save object '" + name + "'");
        return false;
    }
}

Value FileSystemStorageService::loadObject(const std::string& name) const {
    if (!fs::is_directory(_rootDir)) {
        return nullptr;
    }
    try {
        return FileUtils::readJSONFromFile(fileOf(name));
    } catch (const std::exception&) {
        log("Can't load object '" + name + "'");
        return nullptr;
    }
}

bool FileSystemStorageService::removeObject(const std::string& name) {
    return fs::is_directory(_rootDir) && FileUtils::isPlainFileName(name) && fs::remove(fileOf(name));
}

bool FileSystemStorageService::removeAllObjects() {
    if (!fs::is_directory(_rootDir)) {
        return false;
    }
    fs::remove_all(_rootDir);
    log("File system storage cleared");
    return true;
}

fs::path FileSystemStorageService::fileOf(const std::string& name) const {
    if (!FileUtils::isPlainFileName(name)) {
        throw std::invalid_argument("Not a record's name: " + name);
    }
    return _rootDir / (name + ".json");
}

} // namespace qm
