/*
 * Checks that stored items outlive the app, cannot be read on the disk and are refused once they
 * have been altered. Each test has a temporary folder, where the store keeps its key in store.key
 * and its items in the subfolder store. A second EncryptedStore over the same folder plays the
 * part of a relaunched app.
 */
#include "hosts/common/EncryptedStore.h"

#include "base/files/FileUtils.h"
#include "support/LogRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct EncryptedStoreTest : testing::Test {
    /// Stores an item, and answers the file that it went into.
    fs::path fileAfterStoring(const std::string& name, std::string_view text) {
        store.setItem(name, toBytes(text));
        for (const auto& entry : fs::directory_iterator(folder.path() / "store")) {
            // The insertion succeeds just for a path that was not answered before. An earlier item
            // stored without this method could therefore be taken for the new one.
            if (seen.insert(entry.path()).second) {
                return entry.path();
            }
        }
        throw std::runtime_error("No new file");
    }

    // Declared before the store, which is built with its path.
    TemporaryDirectory folder;
    EncryptedStore store{folder.path()};
    std::set<fs::path> seen;
};

TEST_F(EncryptedStoreTest, ItemsOutliveTheAppUntilTheyAreRemoved) {
    store.setItem("missions", toBytes("old"));
    store.setItem("missions", toBytes("new"));
    // A name that looks like a path and an empty value are both allowed. The value comes back as
    // empty bytes, which is not the same as the nullopt of a missing item.
    store.setItem("../empty", {});

    EncryptedStore relaunched(folder.path());
    EXPECT_EQ(relaunched.getItem("missions"), toBytes("new"));
    EXPECT_EQ(relaunched.getItem("../empty"), Bytes{});
    relaunched.removeItem("missions");
    // Removing an item that is no longer there must do nothing, not throw.
    relaunched.removeItem("missions");
    EXPECT_EQ(relaunched.getItem("missions"), std::nullopt);

    relaunched.reset();
    relaunched.setItem("later", toBytes("kept"));
    // This store was opened before the other one was reset, yet it no longer finds the old item
    // and can read the one written afterwards.
    EXPECT_EQ(store.getItem("../empty"), std::nullopt);
    EXPECT_EQ(store.getItem("later"), toBytes("kept"));
}

TEST_F(EncryptedStoreTest, TheDiskShowsNothingAndOnlyTheUserMayReadIt) {
    const fs::path file = fileAfterStoring("missions", "prizesCount");
    const Bytes first = FileUtils::readByteArrayFromFile(file);
    EXPECT_THAT(file.filename().string() + std::string(asText(first)),
                AllOf(Not(HasSubstr("missions")), Not(HasSubstr("prizesCount"))));
    EXPECT_EQ(fs::status(folder.path() / "store.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    store.setItem("missions", toBytes("prizesCount"));
    EXPECT_NE(FileUtils::readByteArrayFromFile(file), first) << "A nonce was used twice";

    const TemporaryDirectory other;
    // Reading from a store in an empty folder is enough to leave a key file there, and two folders
    // must not get the same key.
    EncryptedStore(other.path()).getItem("missions");
    EXPECT_NE(FileUtils::readByteArrayFromFile(other.path() / "store.key"),
              FileUtils::readByteArrayFromFile(folder.path() / "store.key"));
}

TEST_F(EncryptedStoreTest, AnEditedTruncatedOrSwappedItemIsRefused) {
    const fs::path file = fileAfterStoring("missions", "one prize");
    const Bytes sound = FileUtils::readByteArrayFromFile(file);
    Bytes edited = sound;
    edited[sound.size() / 2] ^= 1;
    const Bytes swapped = FileUtils::readByteArrayFromFile(fileAfterStoring("Statistics", "nine prizes"));

    // The swapped content is intact and was written by the same store, so it can be refused only
    // if content is tied to the name of its item. The others have one bit flipped, lack the last
    // byte, or are far too short.
    for (const Bytes& content : {edited, swapped, Bytes(sound.begin(), sound.end() - 1), Bytes(3), Bytes()}) {
        FileUtils::writeByteArrayToFile(content, file);
        EXPECT_THROW(store.getItem("missions"), std::runtime_error);
    }
}

TEST_F(EncryptedStoreTest, ADamagedKeyDoesNotKeepTheAppFromSavingAgain) {
    store.setItem("missions", toBytes("lost"));
    fs::resize_file(folder.path() / "store.key", 5);

    const LogRecorder log;
    EncryptedStore(folder.path()).setItem("missions", toBytes("fresh"));
    EXPECT_EQ(EncryptedStore(folder.path()).getItem("missions"), toBytes("fresh"));
    // Two stores were opened after the damage but one error was logged: the second finds a usable
    // key again.
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace qm
