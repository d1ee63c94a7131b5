#pragma once

#include "base/context/Command.h"
#include "base/files/NamedPaths.h"

namespace qm {

class MapVO;

/// Writes the record file of a user-made map.
class SaveMapCommand final : public Command {
public:
    SaveMapCommand(const std::shared_ptr<MapVO>& map, const MapsDir& mapsDir) : _map(*map), _mapsDir(mapsDir) {}

private:
    void execute() override;

    const MapVO& _map;
    const MapsDir& _mapsDir;
};

} // namespace qm
