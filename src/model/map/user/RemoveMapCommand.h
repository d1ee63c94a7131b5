#pragma once

#include "base/context/Command.h"
#include "base/files/NamedPaths.h"

namespace qm {

class MapsService;
class MapVO;

/// Forgets a user-made map and deletes its record file. Its picture stays until another map takes the name.
class RemoveMapCommand final : public Command {
public:
    RemoveMapCommand(const std::shared_ptr<MapVO>& map, MapsService& mapsService, const MapsDir& mapsDir)
        : _map(*map), _mapsService(mapsService), _mapsDir(mapsDir) {}

private:
    void execute() override;

    const MapVO& _map;
    MapsService& _mapsService;
    const MapsDir& _mapsDir;
};

} // namespace qm
