/*
 * Tests maps that the user draws, in memory and as JSON records in a folder. MapsService holds the
 * loaded maps by name; the save and remove signals run commands that touch the folder, and
 * LoadMapsCommand fills the service from it. The context wires these together with the same
 * injected service, so a test can change one side and look at the other.
 */
#include "base/context/Context.h"
#include "base/files/FileUtils.h"
#include "base/progress/ProgressVO.h"
#include "model/map/MapVO.h"
#include "model/map/user/LoadMapsCommand.h"
#include "model/map/user/MapFileSignals.h"
#include "model/map/user/MapsService.h"
#include "model/map/user/RemoveMapCommand.h"
#include "model/map/user/SaveMapCommand.h"
#include "support/LogRecorder.h"
#include "support/TemporaryDirectory.h"
#include "support/TestLoop.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;

class UserMaps : public testing::Test {
protected:
    UserMaps() {
        injector.mapValue(MapsDir{folder});
        injector.mapReference(service);
        injector.mapReference(progress);
        injector.mapReference(save);
        injector.mapReference(remove);
        context.mapSignalCommand<SaveMapSignal, SaveMapCommand>();
        context.mapSignalCommand<RemoveMapSignal, RemoveMapCommand>();
    }

    std::shared_ptr<MapVO> add(const std::string& name) {
        const auto map = std::make_shared<MapVO>();
        map->name = name;
        map->width = map->height = 4;
        map->createEmptyMap();
        service.addMap(map);
        return map;
    }

    bool load() {
        bool succeeded = false;
        // The command gets a child injector, so it finds the fixture's mappings through the
        // parent.
        const Owned<Command> command = Command::create<LoadMapsCommand>(std::make_shared<Injector>(&injector));
        // The callback writes to a local variable, so the command has to finish before load()
        // returns.
        command->run([&](bool success) { succeeded = success; });
        return succeeded;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& map : service.getAllMaps()) {
            all.push_back(map->name);
        }
        return all;
    }

    TestLoop time;
    LogRecorder logged;
    // The order of these members matters: folder is built from storage, and injector and service
    // from context, and members are initialised in the order of their declaration.
    TemporaryDirectory storage;
    std::filesystem::path folder = storage.path() / "maps";
    Context context;
    Injector& injector = context.injector();
    MapsService service{context.bus()};
    ProgressVO progress{2};
    SaveMapSignal save;
    RemoveMapSignal remove;
};

TEST_F(UserMaps, ANewMapGetsTheLowestFreeName) {
    EXPECT_EQ(service.getNextName("Map"), "Map");
    const auto first = add("Map");
    add("Map 3");
    // "Map" and "Map 3" are taken, so the gap at 2 is filled first. The plain name counts as
    // number 1 and is offered again once its map is removed.
    EXPECT_EQ(service.getNextName("Map"), "Map 2");
    EXPECT_THROW(add("Map 3"), std::runtime_error);

    service.removeMap(*first);
    EXPECT_EQ(service.getNextName("Map"), "Map");
    EXPECT_THAT(names(), ElementsAre("Map 3"));
}

TEST_F(UserMaps, ASavedMapIsLoadedAndRemovingItLeavesItsPicture) {
    // A folder that does not exist yet means there are no maps, not that loading failed.
    EXPECT_TRUE(load()) << "before there is a folder";
    const auto map = add("Lake");
    map->setTileWalkable({2, 1}, true);
    save.send(map);
    FileUtils::writeUTFBytesToFile(folder / "Lake.png", "pixels");
    // Takes the map out of memory and leaves its file alone, so the next load brings it back.
    service.removeMap(*map);

    EXPECT_TRUE(load());
    ASSERT_THAT(names(), ElementsAre("Lake"));
    // Indices run down the columns: tile (2, 1) on a grid 4 high is 2 * 4 + 1 = 9.
    EXPECT_THAT(service.getMapByName("Lake")->map.walkableIndices(), ElementsAre(9));

    // The signal goes further than removeMap(): it deletes the JSON record as well, but not the
    // picture beside it.
    remove.send(service.getMapByName("Lake"));
    EXPECT_THAT(names(), ElementsAre());
    EXPECT_FALSE(exists(folder / "Lake.json"));
    EXPECT_TRUE(exists(folder / "Lake.png"));
}

TEST_F(UserMaps, UnfitRecordsAreLoggedAndLeftWhereTheyAre) {
    // Two records share the name "Lake", which the service accepts once. The others include text
    // cut off inside a string, a name that climbs out of the folder and a grid far too large.
    const std::pair<const char*, const char*> files[] = {
        {"a.json", R"({"name": "Lake"})"},
        {"b.json", R"({"name": "Lake"})"},
        {"c.json", R"({"name": "Cut sh)"},
        {"d.json", R"({"name": "../Out"})"},
        {"e.json", R"({"name": "Huge", "width": 2e9, "height": 2e9})"},
        {"f.JSON", R"({"name": "Capitals"})"},
        {"g.json", R"({"name": "Hill"})"},
    };
    for (const auto& [name, content] : files) {
        FileUtils::writeUTFBytesToFile(folder / name, content);
    }

    EXPECT_TRUE(load());
    EXPECT_THAT(names(), ElementsAre("Lake", "Hill"));
    EXPECT_EQ(logged.errors.size(), 4);
    // Counts the entries left in the folder: a record that could not be used stays there for its
    // owner to repair.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), std::ssize(files));
    EXPECT_DOUBLE_EQ(progress.currentPartProgress(), 6. / 7);
}

TEST_F(UserMaps, ANameCannotLeadOutOfTheFolder) {
    const std::filesystem::path outside = storage.path() / "precious.json";
    FileUtils::writeUTFBytesToFile(outside, "kept");
    create_directory(folder);

    // Two ways out: ".." climbs up from the folder, and an absolute path replaces the folder when
    // the two are joined with the / operator. The service accepts such names, so both commands
    // have to refuse them.
    for (const std::string& name : {std::string("../precious"), (storage.path() / "precious").string()}) {
        const auto map = add(name);
        EXPECT_THROW(save.send(map), std::runtime_error);
        EXPECT_THROW(remove.send(map), std::runtime_error);
    }
    // Unchanged content shows that the file was neither overwritten by saving nor deleted by
    // removing.
    EXPECT_EQ(FileUtils::readUTFBytesFromFile(outside), "kept");
}

} // namespace
} // namespace qm
