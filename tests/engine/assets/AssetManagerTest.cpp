/*
 * Loads real files from a temporary folder, and pictures and atlases from a fake HTTP client, and
 * checks what can be found afterwards. A test enqueues its sources, starts the load and steps the
 * loop, while the fixture's callbacks collect the progress ratios and the final outcome. The tests
 * also cover how work is shared out over frames, how failures are reported and how a load is cut
 * short. Log entries are recorded as well, so that a failure can be matched to the file that
 * caused it.
 */
#include "engine/assets/AssetManager.h"

#include "base/files/FileUtils.h"
#include "engine/gpu/BitmapCodec.h"
#include "engine/text/FontLibrary.h"
#include "support/LogRecorder.h"
#include "support/TemporaryDirectory.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeHttpClient.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The manager of the fixture has a scale of 2, so this picture of 40 by 20 pixels becomes a
// texture of 20 by 10.
std::string picture() {
    return std::string(asText(BitmapCodec::encodePng(Bitmap(40, 20))));
}

std::string atlas(const std::string& page, const std::string& frame) {
    return "<TextureAtlas imagePath='" + page + "'><SubTexture name='" + frame +
           "' x='0' y='0' width='8' height='8'/></TextureAtlas>";
}

struct AssetManagerTest : testing::Test, TestLoop {
    void write(const std::string& name, const std::string& content) {
        FileUtils::writeUTFBytesToFile(folder.path() / name, content);
    }

    void startLoading() {
        assets->loadQueue(
            owner, [this](double ratio) { ratios.push_back(ratio); },
            [this](bool success) { outcomes.push_back(success); });
    }

    TemporaryDirectory folder;
    FontLibrary fonts{folder.path(), 1};
    LogRecorder log;
    Owner owner;
    std::unique_ptr<AssetManager> assets = std::make_unique<AssetManager>(2);
    std::vector<double> ratios;
    std::vector<bool> outcomes;
};

TEST_F(AssetManagerTest, LoadsEveryKindOfAssetInAFolder) {
    // The page has another name than the atlas, so it can only be found by the imagePath.
    write("a.xml", atlas("z.png", "run0001"));
    write("z.png", picture());
    write("inner/b.xml", atlas("b.png", "run0000"));
    write("inner/b.png", picture());
    write("sky.png", picture());
    write("game.json", R"({"speed": 3})");
    write("sparks.xml", "<emitter/>");
    write("Title.png", picture());
    write("Title.fnt", "<font><info face='Title' size='8'/><common lineHeight='9' base='7'/>"
                       "<chars><char id='65' width='8' height='8' xadvance='8'/></chars></font>");
    write("notes.txt", "not an asset");
    assets->enqueue(folder.path());
    assets->enqueue("tests/data/silence-then-tone.ogg");
    startLoading();

    frame();
    EXPECT_THAT(outcomes, ElementsAre(true));

    EXPECT_EQ(assets->getTexture("sky").size(), (Point{20, 10}));
    // The order is that of the texture names, not of the atlases: run0000 comes first although it
    // is in b.
    EXPECT_THAT(assets->getTextures("run"),
                ElementsAre(assets->getTextureAtlas("b")->getTexture("run0000"), assets->getTexture("run0001")));
    EXPECT_THAT(assets->getTextureAtlasNames(), ElementsAre("a", "b"));
    EXPECT_EQ(assets->getObject("game")->at("speed"), 3);
    EXPECT_TRUE(assets->getXML("sparks")->child("emitter"));
    EXPECT_EQ(assets->getSound("silence-then-tone").length(), 1000);
    EXPECT_TRUE(fonts.bitmapFont("Title"));

    // A copy held elsewhere has to outlast the purge. Its width is 8 / 2 = 4.
    const Texture stillShown = assets->getTexture("run0000");
    assets->purge();
    EXPECT_FALSE(assets->getTexture("run0000") || assets->getObject("game") || fonts.bitmapFont("Title"));
    EXPECT_EQ(stillShown.width(), 4);
}

TEST_F(AssetManagerTest, ALargePictureHasAFrameToItselfAndSmallFilesShareOne) {
    const std::string large(asText(BitmapCodec::encodePng(Bitmap(2048, 1024), BitmapCodec::Compression::FAST)));
    write("a.png", large);
    write("b.png", large);
    write("c.png", picture());
    write("d.json", "1");
    assets->enqueue(folder.path());
    startLoading();

    // Of four files, a and b take a frame each, which gives 1/4 and 2/4. The small c and d share
    // the third, with a single report for both. The outcome must not come before that.
    for (const double ratio : {0.25, 0.5, 1.0}) {
        EXPECT_THAT(outcomes, ElementsAre());
        frame();
        EXPECT_THAT(std::exchange(ratios, {}), ElementsAre(ratio));
    }
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(AssetManagerTest, AMissingOrDamagedFileFailsTheLoadButNotTheOtherFiles) {
    std::string flipped = picture();
    // Changes one bit and keeps the length, so the damage only shows to a decoder that checks the
    // content.
    flipped[flipped.size() - 20] ^= 1;
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"missing.png", {}},
        {"missingFolder", {}},
        {"cut.png", picture().substr(0, 50)},
        {"flipped.png", flipped},
        {"pageless.xml", atlas("gone.png", "run0000")},
        {"cut.xml", "<TextureAtlas><Sub"},
        {"cut.json", "{"},
        {"noise.ogg", "noise"},
    };
    write("good.json", "1");
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        if (content) {
            write(name, *content);
        }
        assets->enqueue(folder.path() / name);
        // Goes along with every damaged file, to show that the rest of the queue is still loaded.
        assets->enqueue(folder.path() / "good.json");
        startLoading();
        wait(100);

        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false));
        // The ratios are never emptied between the cases, so this covers all the cases so far.
        EXPECT_THAT(ratios, testing::Not(testing::Contains(1)));
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(name)));
        EXPECT_TRUE(assets->getObject("good"));
        // Without this, the good file of one case would still be there for the next, and its check
        // would prove nothing.
        assets->purge();
    }
}

TEST_F(AssetManagerTest, OnlyARequiredURLFailsTheLoad) {
    FakeHttpClient http;
    http.reply("/game.png", picture());
    // The atlas names a page that is not enqueued, yet its texture has to be found with game.png
    // as the page.
    http.reply("/game.xml", atlas("renamed.png", "coin0000"));
    for (const auto need : {AssetManager::Need::OPTIONAL, AssetManager::Need::REQUIRED}) {
        assets->enqueueURL(http, "https://park.test/game.xml");
        assets->enqueueURL(http, "https://park.test/game.png");
        // No reply is set up for this one. The same failure is let pass in the first load and
        // counts in the second.
        assets->enqueueURL(http, "https://park.test/game-2.png", need);
        startLoading();
        // The loop and the client have to be stepped in turn, as neither moves the other along.
        for (int frames = 0; frames < 10; ++frames) {
            frame();
            http.poll();
        }
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_TRUE(assets->getTexture("coin0000"));
}

TEST_F(AssetManagerTest, ALoadEndsInSilenceWithAPurgeWithItsManagerAndWithItsOwner) {
    write("a.json", "1");
    write("b.json", "2");
    // The owner's disposal comes last because the owner is shared by the cases, while the manager
    // is made anew for each.
    const std::function<void()> endings[] = {[this] { assets->purge(); }, [this] { assets.reset(); },
                                             [this] { owner.dispose(); }};
    for (const auto& end : endings) {
        int reports = 0;
        assets = std::make_unique<AssetManager>();
        assets->enqueue(folder.path());
        // The load is ended from within its own first report, so the manager may be destroyed
        // while it is calling back. No second report and no outcome may follow.
        assets->loadQueue(
            owner, [&](double) { ++reports, end(); }, [](bool) { FAIL() << "It has ended"; });
        wait(100);
        EXPECT_EQ(reports, 1);
    }
}

} // namespace
} // namespace qm
