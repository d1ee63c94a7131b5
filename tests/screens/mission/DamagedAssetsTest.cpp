/*
 * Damages files of the application's assets and then loads a mission or the prize through the
 * event bus. Each failure has to end in the same way: an alert, the mission selector, and no atlas
 * or mesh left in memory.
 */
#include "base/context/EventBus.h"
#include "base/files/FileUtils.h"
#include "engine/scene3d/MeshLibrary.h"
#include "model/missions/LoadMissionEvent.h"
#include "model/missions/LoadPrizeEvent.h"
#include "model/missions/MissionsModel.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "services/assets/Assets.h"
#include "support/Journey.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class DamagedAssets : public Journey {
protected:
    void SetUp() override { launchToHome(); }

    fs::path asset(const std::string& name) const { return _application / "assets" / name; }
    Bytes read(const std::string& name) const { return FileUtils::readByteArrayFromFile(asset(name)); }

    /// Without content, the file is missing.
    void replace(const std::string& name, const std::optional<Bytes>& content) const {
        fs::remove(asset(name));
        if (content) {
            FileUtils::writeByteArrayToFile(*content, asset(name));
        }
    }

    void loadPirateMission() {
        missions().selectedMission = missions().getMissionById(MissionId::PIRATE);
        phone.get<EventBus>().dispatchEvent(LoadMissionEvent::load(missions().selectedMission));
    }

    void expectAlertAndWayBack() {
        phone.waitForText("Loading failed");
        phone.tap("OK");
        phone.waitForScreen("missionSelector");
        // Checked after the way back, since a failed load may have read other assets before it met
        // the bad one.
        EXPECT_EQ(Assets::getManager(Assets::CATCH_ITEM_GAME), nullptr);
        EXPECT_EQ(Globals::main().meshLibrary().getMesh("feather"), nullptr);
    }

private:
    // Set while the fixture is constructed, hence before SetUp() launches the application.
    const fs::path _application = phone.ownPackage();
};

TEST_F(DamagedAssets, ABadMeshFailsTheMissionLoadAndALaterOneWorks) {
    expectError("Error loading mesh, event: ");
    const Bytes whole = read("m3ds/parrot.m3d");
    // The mesh is missing, then cut short by 100 bytes, then replaced by a whole file that holds
    // another mesh, so a readable file alone is not enough.
    const std::optional<Bytes> damages[] = {std::nullopt, Bytes(whole.begin(), whole.end() - 100),
                                            read("m3ds/cup.m3d")};
    for (const auto& damage : damages) {
        replace("m3ds/parrot.m3d", damage);
        loadPirateMission();
        expectAlertAndWayBack();
    }

    // The same session loads again, so the three failures must not have left anything that blocks
    // a good load.
    replace("m3ds/parrot.m3d", whole);
    loadPirateMission();
    phone.waitUntil([this] { return missions().selectedItem.has_value(); });
}

TEST_F(DamagedAssets, AMissingAtlasFolderFailsTheMissionLoad) {
    expectError("missions/pirate");
    fs::remove_all(asset("2x/missions/pirate"));
    loadPirateMission();
    expectAlertAndWayBack();
}

TEST_F(DamagedAssets, ABadCupLeadsBackFromTheLoaderScreen) {
    expectError("Error loading mesh, event: ");
    // The file shrinks to the four letters with which a binary glTF begins, with nothing after
    // them.
    replace("m3ds/cup.m3d", toBytes("glTF"));
    phone.get<EventBus>().dispatchEvent(LoadPrizeEvent::load());
    phone.waitForScreen("loader");
    expectAlertAndWayBack();
}

} // namespace
} // namespace qm
