/*
 * Translates a mission into what the base class has to load: one atlas folder and one mesh for
 * each item. The base class calls loaded() after everything has arrived, and only then is the next
 * item selected.
 */
#include "screens/mission/loading/LoadMissionAssetsCommand.h"

#include "base/progress/ProgressVO.h"
#include "model/missions/LoadMissionEvent.h"
#include "model/missions/MissionsModel.h"
#include "services/locale/Translate.h"

namespace qm {

namespace {

/// The pirate's meshes are modelled larger than the others.
constexpr double PIRATE_MESH_SCALE = 0.3;

} // namespace

// The command shares ownership of the mission, which it still needs in loaded(), when the loading
// is over.
LoadMissionAssetsCommand::LoadMissionAssetsCommand(const LoadMissionEvent& event, MissionsModel& missions,
                                                   ProgressVO& progress, const AssetsDir& assetsDir)
    : LoadCatchAssetsCommand(progress, assetsDir), _mission(event.mission), _missions(missions) {}

void LoadMissionAssetsCommand::execute() {
    _progress.currentPartName = _("Loading game...");
    const double scale = _mission->id == MissionId::PIRATE ? PIRATE_MESH_SCALE : 1;
    std::vector<MeshFile> meshes;
    for (const MissionItemVO& item : _mission->items()) {
        // The item's id serves both as the file name and as the mesh name expected inside, so a
        // file renamed without its mesh is refused.
        meshes.push_back({item.id.value(), item.id.value(), scale});
    }
    load({"missions/" + _mission->id.name()}, std::move(meshes));
}

// Runs on success only; a failed load leaves the earlier selection as it was.
void LoadMissionAssetsCommand::loaded() {
    _missions.selectedItem = _mission->getNextNotCollectedItem();
}

} // namespace qm
