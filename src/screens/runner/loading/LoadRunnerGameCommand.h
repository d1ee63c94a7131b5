#pragma once

#include "base/context/AsyncCommand.h"

namespace qm {

class AssetManager;
struct AssetsDir;
struct Directories;
class IHttpClient;
class LoadRunnerGameEvent;
class MissionVO;
class MissionsModel;
class ProgressVO;
class RunnerGameSettingsVO;

/// Loads the level, the pictures and the sounds of a mission's runner game, and opens its screen. When a file is
/// missing or the level cannot be played, it logs why, keeps nothing and sends a `LoadFailedEvent`.
class LoadRunnerGameCommand final : public AsyncCommand {
public:
    LoadRunnerGameCommand(const LoadRunnerGameEvent& event, ProgressVO& progress, MissionsModel& missions,
                          const RunnerGameSettingsVO& settings, const AssetsDir& assetsDir,
                          const Directories& directories, IHttpClient& http);
    ~LoadRunnerGameCommand() override;

private:
    void execute() override;
    void enqueueLevel();
    void enqueueRemoteLevel();
    bool readLevel();
    void assets_finishHandler(bool success);

    std::shared_ptr<MissionVO> _mission;
    ProgressVO& _progress;
    MissionsModel& _missions;
    const RunnerGameSettingsVO& _settings;
    const AssetsDir& _assetsDir;
    const Directories& _directories;
    IHttpClient& _http;
    Owned<AssetManager> _assets;
};

} // namespace qm
