#include "base/files/FileUtils.h"
#include "hosts/common/EncryptedStore.h"
#include "hosts/common/Secrets.h"
#include "hosts/desktop/phone/FileSocialNetwork.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/MissionJourney.h"
#include "support/TestLoop.h"
#include "widgets/TextureName.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Does the work in a child process, which is killed as it makes its system call of this number. Between two calls
/// nothing reaches the disk, so there is no other moment to try.
void killAtSystemCall(int number, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) {
            RunLoop::guarded(work);
        }
        _exit(0);
    }
    // The child stops once at its start, and then on the way into each call and on the way out.
    int status = 0;
    for (int stops = 2 * number + 1; waitpid(child, &status, 0) == child && WIFSTOPPED(status); --stops) {
        stops > 0 ? ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) : kill(child, SIGKILL);
    }
}

class HarshStorage : public MissionJourney {
protected:
    /// Kills the saving ever later, until the record is no longer the old one, and answers what it has become.
    Value firstChangeLeftByAKill(const std::function<void()>& save, const std::function<Value()>& read) {
        constexpr int MOST_CALLS = 1000;
        const Value old = read();
        for (int number = 0; number < MOST_CALLS; ++number) {
            killAtSystemCall(number, save);
            if (Value left = read(); left != old) {
                EXPECT_GT(number, 2) << "The child was not killed in time";
                return left;
            }
        }
        throw std::runtime_error("Nothing was saved. May this process trace its children?");
    }

    Value readRecord(const std::string& name) {
        EncryptedStore store(storage);
        return SecureLocalStorageService(store).loadObject(name);
    }

    /// The tests may run as root, whom no permission stops.
    void putAFileInPlaceOfTheStorage() { FileUtils::writeUTFBytesToFile(storage, "in the way"); }

    const fs::path storage = phone.device.system.folders.storage;
};

TEST_F(HarshStorage, AKillWhileProgressIsSavedLeavesTheOldRecordOrTheNew) {
    launchToHome({.realStore = true});
    // The first save has no record to replace.
    for (const int prizes : {1, 2}) {
        missions().prizesCount = prizes;
        const Value left = firstChangeLeftByAKill([&] { missions().save(); }, [&] { return readRecord("missions"); });
        missions().save();
        EXPECT_EQ(left, readRecord("missions"));
    }
    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 2);
}

TEST_F(HarshStorage, AKillWhileTheKeyIsMadeLeavesNoKeyOrAWholeOne) {
    const fs::path key = storage / "store.key";
    const Value size = firstChangeLeftByAKill([&] { readRecord("missions"); },
                                              [&] { return exists(key) ? Value(file_size(key)) : Value(); });
    readRecord("missions");
    EXPECT_EQ(size, file_size(key));
}

TEST_F(HarshStorage, AKillWhileAReplyIsKeptLeavesTheOldReplyOrTheNew) {
    const fs::path kept = storage / "data/hotspots.json";
    FileUtils::writeUTFBytesToFile(kept, R"({"hotspots": []})");
    phone.launch();
    phone.waitUntil([&] { return phone.device.http.requests.size() == 2; });

    const Value left =
        firstChangeLeftByAKill([&] { phone.wait(0.1); }, [&] { return FileUtils::readJSONFromFile(kept); });
    EXPECT_EQ(left, FileUtils::readJSONFromFile(phone.device.system.folders.application / "data/hotspots.json"));
}

TEST_F(HarshStorage, WithNowhereToWriteAMissionIsPlayedAllTheSame) {
    putAFileInPlaceOfTheStorage();
    expectError(storage.string());
    launchToHome({.realStore = true});
    collectAllBut(MissionId::FARWEST, 1);
    visitor.playMission(MissionId::FARWEST);

    phone.waitForScreen("missionSelector");
    EXPECT_TRUE(mission(MissionId::FARWEST).isComplete());
    EXPECT_THAT(phone.log.escapes, IsEmpty());
    EXPECT_EQ(FileUtils::readUTFBytesFromFile(storage), "in the way");
}

TEST_F(HarshStorage, WithNowhereToWriteTheDebugToolsGoOn) {
    putAFileInPlaceOfTheStorage();
    expectError(storage.string());
    launchToHome({.debug = true, .realStore = true});
    phone.tapPicture(TextureName::MENU_BUTTON);
    phone.tap("Logs", "Clear");
    phone.pressBack();
    phone.tap("Maps", "+", "Show me", "Create", "Map", "Back", "Map", "Remove map", "Yes, Remove");
    // A map whose file cannot be touched stays open after its removal.
    phone.tap("Back");
    phone.waitForScreen("maps");
    EXPECT_FALSE(phone.sees("Map"));
    EXPECT_THAT(phone.log.escapes, IsEmpty());
}

TEST_F(HarshStorage, WithNowhereToWriteTheDesktopPhoneOnlyComplains) {
    putAFileInPlaceOfTheStorage();
    expectError(storage.string());
    const TestLoop loop;
    FileSocialNetwork network(storage / "social");
    network.logEvent("missionStarted", {});
    EXPECT_FALSE(network.sharePhoto(Bitmap(1, 1)));
    EXPECT_EQ(Secrets::vendorId(storage), "");
    EXPECT_THAT(phone.log.warnings, SizeIs(2));
}

} // namespace
} // namespace qm
