/*
 * Loads atlases and then meshes, reporting both to one progress object. A subclass calls load();
 * the atlases arrive asynchronously, are handed over to Assets, and the meshes follow from the run
 * loop. Each path ends in one completion: success after loaded() has run, or failure through
 * fail().
 */
#include "screens/mission/loading/LoadCatchAssetsCommand.h"

#include "base/DebugSettings.h"
#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "base/progress/ProgressVO.h"
#include "engine/assets/AssetManager.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshLibrary.h"
#include "model/missions/LoadFailedEvent.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "services/assets/Assets.h"

#include <stdexcept>

namespace qm {

LoadCatchAssetsCommand::LoadCatchAssetsCommand(ProgressVO& progress, const AssetsDir& assetsDir)
    : _progress(progress), _assetsDir(assetsDir) {}

LoadCatchAssetsCommand::~LoadCatchAssetsCommand() = default;

void LoadCatchAssetsCommand::load(const std::vector<std::string>& folders, std::vector<MeshFile> meshes) {
    // Kept in a member, because the meshes are read only after the atlases have arrived, long
    // after this call has returned.
    _meshes = std::move(meshes);
    _assets = makeOwned<AssetManager>(Assets::scale(), DebugSettings::DEBUG_ENABLED);
    _assets->enqueue(_assetsDir.path / Assets::scaledFolder("missions/shared"));
    for (const std::string& folder : folders) {
        _assets->enqueue(_assetsDir.path / Assets::scaledFolder(folder));
    }
    // The ratio runs from 0 to 1 within the current part, not over the whole progress.
    _assets->loadQueue(
        *this, [this](double ratio) { _progress.setCurrentPartProgress(ratio); },
        [this](bool success) { atlases_finishedHandler(success); });
}

void LoadCatchAssetsCommand::atlases_finishedHandler(bool success) {
    if (!success) {
        fail();
        return;
    }
    // A quick player can get here before the mission selector has released the last game's assets.
    Assets::removeManager(Assets::CATCH_ITEM_GAME, true);
    // Assets owns the manager from here on, and _assets is no longer to be used.
    Assets::addManager(std::move(_assets), Assets::CATCH_ITEM_GAME);
    _progress.startNextPart();
    // Posted instead of called, so that this handler can return to the loader that invoked it
    // before the meshes are read.
    RunLoop::current().post(*this, [this] { loadMeshes(); });
}

/// All of them together take a fraction of a frame.
void LoadCatchAssetsCommand::loadMeshes() {
    // The first mesh that fails ends the loading. Without meshes the loop does nothing and the
    // command succeeds.
    for (std::size_t index = 0; index < _meshes.size(); ++index) {
        if (!loadMesh(_meshes[index])) {
            return fail();
        }
        // Counts the meshes done: three of them give 1/3, 2/3 and 1.
        _progress.setCurrentPartProgress(static_cast<double>(index + 1) / static_cast<double>(_meshes.size()));
    }
    // A subclass finishes its work here, before listeners hear of the success.
    loaded();
    dispatchComplete(true);
}

bool LoadCatchAssetsCommand::loadMesh(const MeshFile& wanted) {
    // Unlike the atlases, meshes do not depend on the asset scale, so the folder is the same for
    // all scales.
    const std::filesystem::path file = _assetsDir.path / "m3ds" / (wanted.file + ".m3d");
    // A file that can't be read, bad data and a wrong name all end in the same handler, which logs
    // them and turns them into a plain false.
    try {
        auto mesh = std::make_shared<Mesh>(FileUtils::readByteArrayFromFile(file));
        if (mesh->name() != wanted.meshName) {
            throw std::runtime_error("It holds no mesh named " + wanted.meshName);
        }
        // Multiplied, not assigned, to keep the scale that the mesh brings along: 0.5 in the file
        // and 0.3 wanted make 0.15.
        mesh->scale *= wanted.scale;
        Globals::main().meshLibrary().add(std::move(mesh));
        return true;
    } catch (const std::exception& failure) {
        error("Error loading mesh, event: " + std::string(failure.what()), file.filename().string());
        return false;
    }
}

// The event goes out before the completion, so its listeners are told while the command is still
// running.
void LoadCatchAssetsCommand::fail() {
    dispatch(LoadFailedEvent::loadFailed());
    dispatchComplete(false);
}

} // namespace qm
