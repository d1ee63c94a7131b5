#pragma once

#include "base/context/Mediator.h"
#include "base/files/NamedPaths.h"
#include "engine/assets/AssetManager.h"
#include "screens/home/information/GameHelpScreen.h"

namespace qm {

/// Gives the help screen its picture in the player's language, and a background that is loaded only while it shows.
class GameHelpScreenMediator final : public Mediator<GameHelpScreen> {
public:
    explicit GameHelpScreenMediator(const AssetsDir& assetsDir) : _assetsDir(assetsDir) {}

private:
    void initialize() override;

    const AssetsDir& _assetsDir;
    Owned<AssetManager> _assets;
};

} // namespace qm
