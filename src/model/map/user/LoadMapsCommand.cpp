/*
 * Lists the maps folder, reads each record in it and adds the map to the service, moving the
 * progress on as it goes. Failures are caught file by file, so a broken record does not keep the
 * others from loading.
 */
#include "model/map/user/LoadMapsCommand.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "base/progress/ProgressVO.h"
#include "model/map/MapVO.h"
#include "model/map/user/MapFiles.h"
#include "model/map/user/MapsService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qm {

void LoadMapsCommand::execute() {
    _progress.startNextPart();
    const std::vector<std::filesystem::path> entries = listFolder();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Counts every entry, pictures included: with four entries the part shows 0, 0.25, 0.5 and
        // 0.75.
        _progress.setCurrentPartProgress(static_cast<double>(index) / static_cast<double>(entries.size()));
        if (entries[index].extension() == MapFiles::RECORD_EXTENSION) {
            loadMap(entries[index]);
        }
    }
    dispatchComplete(true);
}

/// Sorted, so that of two records with one name the same wins at every launch.
std::vector<std::filesystem::path> LoadMapsCommand::listFolder() const {
    std::vector<std::filesystem::path> entries;
    std::error_code failure;
    // With an error code, a missing folder does not throw but gives an iterator equal to `end`. A
    // failure midway also ends the loop, and the paths gathered so far are kept.
    for (std::filesystem::directory_iterator entry(_mapsDir.path, failure), end; entry != end;
         entry.increment(failure)) {
        entries.push_back(entry->path());
    }
    // Compared without extensions, "Park" comes before "Park 2"; with them, the space would sort
    // ahead of the dot.
    std::sort(entries.begin(), entries.end(),
              [](const auto& one, const auto& other) { return one.stem() < other.stem(); });
    return entries;
}

void LoadMapsCommand::loadMap(const std::filesystem::path& file) {
    const std::string url = "file://" + file.string();
    log("Loading map", url);
    try {
        const auto map = std::make_shared<MapVO>();
        map->fromObject(FileUtils::readJSONFromFile(file));
        // The name comes from inside the record, not from the file's name, so it is checked before
        // the map is added.
        MapFiles::checkName(map->name);
        _mapsService.addMap(map);
    } catch (const std::exception& failure) {
        error("Map skipped", url, failure.what());
    }
}

} // namespace qm
