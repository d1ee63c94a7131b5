/*
 * Registers asset managers that differ in a single number, and reads it back to see which of them
 * answers.
 */
#include "services/assets/Assets.h"

#include "base/files/FileUtils.h"
#include "support/TemporaryDirectory.h"
#include "support/TestLoop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

TEST(Assets, TheManagerRegisteredFirstWinsUntilItIsRemoved) {
    TestLoop time;
    const TemporaryDirectory folder;
    const auto add = [&](std::string_view name, int level) {
        // Each call overwrites the same file, so a manager has to finish loading within its own
        // call.
        FileUtils::writeJSONToFile(level, folder.path() / "level.json");
        auto manager = makeOwned<AssetManager>();
        manager->enqueue(folder.path());
        manager->loadQueue(*manager, {}, {});
        time.wait(100);
        Assets::addManager(std::move(manager), name);
    };

    add("main", 1);
    add("runnerGame", 2);
    EXPECT_THROW(add("runnerGame", 3), std::logic_error);
    EXPECT_EQ(*Assets::getObject("level"), 1);

    // Removing a name that was not registered changes nothing.
    Assets::removeManager("catchItemGame", true);
    EXPECT_EQ(Assets::removeManager("main", true)->getObject("level"), nullptr);
    // Registered anew, it now comes after the manager with 2.
    add("main", 4);
    EXPECT_EQ(*Assets::getObject("level"), 2);

    Assets::reset();
    EXPECT_EQ(Assets::getObject("level"), nullptr);
}

} // namespace
} // namespace qm
