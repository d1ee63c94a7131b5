#pragma once

#include "base/context/AsyncCommand.h"
#include "base/files/NamedPaths.h"

namespace qm {

class MapsService;
class ProgressVO;

/// The start-up step that reads the user-made maps. It always succeeds: a record that cannot be read, or whose name is
/// unfit or taken, is logged and left on the disk.
class LoadMapsCommand final : public AsyncCommand {
public:
    LoadMapsCommand(MapsService& mapsService, ProgressVO& progress, const MapsDir& mapsDir)
        : _mapsService(mapsService), _progress(progress), _mapsDir(mapsDir) {}

private:
    void execute() override;
    std::vector<std::filesystem::path> listFolder() const;
    void loadMap(const std::filesystem::path& file);

    MapsService& _mapsService;
    ProgressVO& _progress;
    const MapsDir& _mapsDir;
};

} // namespace qm
