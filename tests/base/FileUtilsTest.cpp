/*
 * Checks that a failed write leaves the earlier file whole, that byte order marks and document
 * formats are told apart, and that URLs stay within the app's directories. The write test limits
 * the file size in a child process, while the parent looks at what is left in the folder both
 * share.
 */
#include "base/files/FileUtils.h"

#include "base/files/Directories.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <csignal>
#include <sys/resource.h>

namespace qm {
namespace {

using namespace std::string_view_literals;
namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    /// Writes 1000 bytes on a disk with room for 10. Unless it is ignored, the signal for that kills the process.
    void overfill(void (*signalHandler)(int)) const {
        // The limit binds the whole process, and a lowered hard limit cannot be raised again
        // without privileges, so this may run only in the child that EXPECT_EXIT starts.
        const rlimit tenBytes{10, 10}, noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        std::signal(SIGXFSZ, signalHandler);
        try {
            FileUtils::writeUTFBytesToFile(file, std::string(1000, 'x'));
        } catch (const std::runtime_error&) {
            // Ends the child at once, without exit handlers. The status tells a reported error
            // from a write that went through.
            std::_Exit(REPORTED);
        }
    }

    static constexpr int REPORTED = 3;
    TemporaryDirectory folder;
    const fs::path file = folder.path() / "new" / "file";
};

TEST_F(Files, AFailedOrInterruptedWriteLeavesTheEarlierContent) {
    FileUtils::writeUTFBytesToFile(file, "earlier");

    EXPECT_EXIT(overfill(SIG_IGN), testing::ExitedWithCode(REPORTED), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << "a draft was left behind";
    // A killed process cannot tidy up, so only the earlier content is checked after this, not the
    // number of files.
    EXPECT_EXIT(overfill(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(FileUtils::readUTFBytesFromFile(file), "earlier");
}

TEST_F(Files, ByteOrderMarksAreHonoured) {
    // The last two are UTF-16, little and big endian, where the emoji is the pair D83E DD20. The
    // sv suffix keeps the zero bytes, at which a plain literal would end.
    for (const std::string_view bytes :
         {"\"é🤠\""sv, "\xEF\xBB\xBF\"é🤠\""sv, "\xFF\xFE\"\0\xE9\0\x3E\xD8\x20\xDD\"\0"sv,
          "\xFE\xFF\0\"\0\xE9\xD8\x3E\xDD\x20\0\""sv}) {
        FileUtils::writeUTFBytesToFile(file, bytes);
        EXPECT_EQ(FileUtils::readJSONFromFile(file), "é🤠");
    }
}

TEST_F(Files, DocumentsComeBackAndAnythingElseThrows) {
    EXPECT_THROW(FileUtils::readByteArrayFromFile(file), std::runtime_error);
    EXPECT_THROW(FileUtils::readByteArrayFromFile(folder.path()), std::runtime_error);

    FileUtils::writeJSONToFile({{"b", {1, 2}}, {"a", "é"}}, file);
    // Keys stay in the order given, b before a.
    EXPECT_EQ(FileUtils::readUTFBytesFromFile(file), R"({"b":[1,2],"a":"é"})");
    EXPECT_THROW(FileUtils::readXMLFromFile(file), std::runtime_error);

    pugi::xml_document xml;
    xml.append_child("park").append_attribute("name") = "Élan";
    FileUtils::writeXMLToFile(xml, file);
    EXPECT_STREQ(FileUtils::readXMLFromFile(file).child("park").attribute("name").value(), "Élan");
    EXPECT_THROW(FileUtils::readJSONFromFile(file), std::runtime_error);
}

TEST(Directories, AURLReachesOnlyWhatLiesInsideTheAppsOwnTwo) {
    const Directories directories{.application = "/app", .storage = "/storage", .documents = "/documents"};
    // Dots are fine as long as the path ends up inside: debug/.. cancels out.
    EXPECT_EQ(directories.resolve("app:/debug/../data/map.png"), "/app/data/map.png");
    EXPECT_EQ(directories.resolve("app-storage://etc/passwd"), "/storage/etc/passwd");
    for (const char* url : {"app:/../secret.png", "app-storage:/maps/../../secret.png", "file:///documents/secret.png",
                            "/documents/secret.png", "https://localhost/map.png", ""}) {
        EXPECT_EQ(directories.resolve(url), std::nullopt) << url;
    }
}

} // namespace
} // namespace qm
