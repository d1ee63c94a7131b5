#pragma once

#include "base/value/Value.h"

#include <filesystem>
#include <string>

namespace qm {

class ISystem;

/// Keeps named records as plain JSON files in one folder. A name that would lead out of the folder names no record.
class FileSystemStorageService {
public:
    /// Starts in the app's storage directory.
    explicit FileSystemStorageService(const ISystem& system);

    /// While it is empty, every operation fails.
    const std::filesystem::path& rootDir() const { return _rootDir; }
    void setRootDir(std::filesystem::path rootDir);

    /// Makes the folder when needed, in place of a file of its name; throws when that fails.
    bool saveObject(const std::string& name, const Value& data);
    /// Null when there is no such record, or it cannot be read.
    Value loadObject(const std::string& name) const;
    /// False when there is no such record.
    bool removeObject(const std::string& name);
    /// Deletes the folder with everything in it. That is done when the call returns, so a save that follows is safe.
    bool removeAllObjects();

private:
    /// Throws for a name that is not a plain one.
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path _rootDir;
};

} // namespace qm
