#pragma once

#include "base/context/AsyncCommand.h"
#include "base/files/NamedPaths.h"
#include "base/lifetime/Owned.h"

#include <string>
#include <vector>

namespace qm {

class AssetManager;
class ProgressVO;

/// Loads what a mission or the prize needs, as two parts of the shared progress: the atlases, which become the asset
/// manager "catchItemGame", and then the meshes. Anything missing or damaged fails it, with a `LoadFailedEvent`.
class LoadCatchAssetsCommand : public AsyncCommand {
public:
    static constexpr int PARTS_COUNT = 2;

    ~LoadCatchAssetsCommand() override;

protected:
    struct MeshFile {
        /// Without the extension.
        std::string file;
        /// The name of the mesh that it must hold.
        std::string meshName;
        double scale = 1;
    };

    LoadCatchAssetsCommand(ProgressVO& progress, const AssetsDir& assetsDir);

    /// The folders lie inside the one of the asset scale; "missions/shared" is always loaded.
    void load(const std::vector<std::string>& folders, std::vector<MeshFile> meshes);
    /// Runs just before the command reports its success.
    virtual void loaded() {}

    ProgressVO& _progress;

private:
    void atlases_finishedHandler(bool success);
    void loadMeshes();
    bool loadMesh(const MeshFile& wanted);
    void fail();

    const AssetsDir& _assetsDir;
    Owned<AssetManager> _assets;
    std::vector<MeshFile> _meshes;
};

} // namespace qm
