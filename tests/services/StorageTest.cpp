/*
 * Checks two storages that save, load and remove values by name, one over a key-value store and
 * one over a folder of files. Both report failure as false or null instead of throwing. The tests
 * also go behind the storage's back, changing the stored bytes or placing files in and around the
 * folder, to see how it copes.
 */
#include "base/files/FileUtils.h"
#include "base/value/Json.h"
#include "base/value/ValueLimits.h"
#include "base/value/Zlib.h"
#include "services/storage/FileSystemStorageService.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/LogRecorder.h"
#include "support/fakes/FakeKeyValueStore.h"
#include "support/fakes/FakeSystem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SecureStorage : public testing::Test {
protected:
    LogRecorder log;
    FakeKeyValueStore store;
    SecureLocalStorageService storage{store};
    const Value record{{"on", true}};
};

TEST_F(SecureStorage, ARecordIsAmf3InsideOneZlibStream) {
    EXPECT_TRUE(storage.loadObject("settings").is_null());
    EXPECT_TRUE(storage.saveObject("settings", record));
    // Compares the stored bytes themselves, since a round trip would also pass with any other
    // format that reads what it writes.
    EXPECT_EQ(Zlib::inflate(store.items.at("settings"), 100), (Bytes{0x0A, 0x0B, 0x01, 0x05, 'o', 'n', 0x03, 0x01}));
    EXPECT_EQ(storage.loadObject("settings"), record);

    EXPECT_TRUE(storage.removeObject("settings"));
    EXPECT_TRUE(storage.loadObject("settings").is_null());
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(SecureStorage, ADamagedRecordGivesOneErrorLineAndNull) {
    storage.saveObject("good", record);
    const Bytes good = store.items.at("good");
    Bytes tampered = good;
    // A zlib stream ends with a checksum of its data, so one flipped bit there leaves the data
    // readable but the sum wrong.
    tampered.back() ^= 1;
    Bytes deep;
    // Ten thousand levels take only 30,000 bytes, yet a reader that recursed without a limit could
    // run out of stack.
    for (int level = 0; level < 10'000; ++level) {
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    }

    // "oversized" is small while deflated and passes the limit by one byte only when inflated.
    // "empty" is a record without bytes, which is an error, unlike a name that was never saved.
    const std::map<std::string, Bytes> damaged{
        {"empty", {}},
        {"not zlib", toBytes("plain text")},
        {"truncated", {good.begin(), good.end() - 3}},
        {"tampered", tampered},
        {"deep", Zlib::deflate(deep)},
        {"oversized", Zlib::deflate(Bytes(ValueLimits::MAX_BYTES + 1, 0x03))},
    };
    store.items = damaged;
    for (const auto& [name, bytes] : damaged) {
        // Starts afresh for each record, so that exactly one line is asked of each.
        log.errors.clear();
        EXPECT_TRUE(storage.loadObject(name).is_null()) << name;
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("Error loading object from KeyValueStore with name '" + name)));
    }
}

TEST_F(SecureStorage, ABrokenOrMissingStoreIsLoggedAndNothingThrows) {
    // The chain stops at the first operation that does not fail, so a true result means that all
    // four ran. Each round therefore logs four messages: errors while broken, warnings while
    // unsupported.
    const auto everythingFails = [this] {
        return !storage.saveObject("a", record) && storage.loadObject("a").is_null() && !storage.removeObject("a") &&
               !storage.removeAllObjects();
    };
    store.broken = true;
    EXPECT_TRUE(everythingFails());
    store.supported = false;
    EXPECT_TRUE(everythingFails());
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(log.warnings, std::vector<std::string>(4, "KeyValueStore is not supported!"));
}

class FileStorage : public testing::Test {
protected:
    FakeSystem system;
    FileSystemStorageService storage{system};
    const Value record{{"score", 12}};
};

TEST_F(FileStorage, ASaveRightAfterClearingIsKept) {
    // A plain file takes the folder's place, and the first save has to get past it.
    FileUtils::writeUTFBytesToFile(storage.rootDir(), "a file where the folder should be");
    EXPECT_TRUE(storage.saveObject("old", record));
    EXPECT_TRUE(storage.removeAllObjects());
    // A removal that went on after its call returned could take this record along.
    EXPECT_TRUE(storage.saveObject("new", record));

    EXPECT_TRUE(storage.loadObject("old").is_null());
    EXPECT_EQ(storage.loadObject("new"), record);
    EXPECT_TRUE(storage.removeObject("new"));
    EXPECT_FALSE(storage.removeObject("new"));
}

TEST_F(FileStorage, ANameCannotLeadOutOfTheFolder) {
    const std::filesystem::path outside = storage.rootDir().parent_path() / "outside";
    FileUtils::writeJSONToFile("untouched", outside.string() + ".json");
    // Tries a relative and an absolute name, because joining an absolute path to a folder drops
    // the folder.
    for (const std::string& name : {std::string("../outside"), outside.string()}) {
        EXPECT_FALSE(storage.saveObject(name, record));
        EXPECT_TRUE(storage.loadObject(name).is_null());
        EXPECT_FALSE(storage.removeObject(name));
    }
    EXPECT_EQ(FileUtils::readJSONFromFile(outside.string() + ".json"), "untouched");
}

} // namespace
} // namespace qm
