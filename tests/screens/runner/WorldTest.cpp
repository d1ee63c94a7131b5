/*
 * Checks the rules of the runner's world: scoring, the end of a game, disposal, the choice of
 * patterns, the order of layers and the scattering of scenery. The tests that play start a level,
 * step the game to a place or a condition, and compare the events and sounds noted on the way, in
 * order. Others use a pattern picker or a background line directly. Views are found by walking the
 * display tree, and the pools are counted as well, because views and body data kept for reuse are
 * no longer in the tree.
 */
#include "engine/display/Quad.h"
#include "engine/physics/Space.h"
#include "engine/text/BitmapText.h"
#include "model/runner/RunnerGameEvent.h"
#include "model/runner/level/RunnerGameVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/RunnerWorld.h"
#include "screens/runner/views/BackgroundLine.h"
#include "screens/runner/views/pools/CollectibleItemBonusPool.h"
#include "screens/runner/views/pools/CollectibleViewPool.h"
#include "screens/runner/views/pools/ImagePool.h"
#include "screens/runner/views/pools/ItemImagePool.h"
#include "screens/runner/views/pools/SpritePool.h"
#include "screens/runner/world/BodyUserData.h"
#include "screens/runner/world/PatternPicker.h"
#include "screens/runner/world/pools/BodyUserDataPool.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The objects of a class in a tree, back to front.
template <class View>
std::vector<View*> allIn(const Sprite& tree) {
    // A match comes before its own descendants, which are searched too. The root of the tree is
    // not part of the result.
    std::vector<View*> found;
    for (const auto& child : tree.children()) {
        if (auto* view = dynamic_cast<View*>(child.get())) {
            found.push_back(view);
        }
        if (const auto* branch = dynamic_cast<const Sprite*>(child.get())) {
            const std::vector<View*> below = allIn<View>(*branch);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

// The pools are singletons, so what one test leaves in them would be counted by a later one in the
// same process.
int pooledObjects() {
    return ImagePool::instance().length() + SpritePool::instance().length() + ItemImagePool::instance().length() +
           CollectibleItemPool::instance().length() + CollectibleItemHighlightPool::instance().length() +
           CollectibleItemBonusPool::instance().length() + BodyUserDataPool::instance().length();
}

TEST_F(RunnerWorld, APickupScoresAndItsPointsFloatAwayWithinASecond) {
    start(levelWith({collectible("coinBig", 600)}));
    game->run();
    playUntil([this] { return !events.empty(); });
    EXPECT_THAT(events, ElementsAre("10"));
    EXPECT_THAT(sounds(), ElementsAre("BIG_COIN"));
    EXPECT_TRUE(allIn<CollectibleItemHighlight>(*game).empty());
    const BitmapText& label = *allIn<BitmapText>(*game).at(0);
    EXPECT_EQ(label.text(), "+10");
    EXPECT_EQ(label.format().color, 0xB55C02U);

    // The label's parent is what moves. With y growing downwards, it rises 50 in half a second,
    // and it is gone after 61 frames.
    const double startY = label.parent()->y();
    play(30);
    EXPECT_NEAR(label.parent()->y(), startY - 50, 2);
    play(31);
    EXPECT_TRUE(allIn<CollectibleItem>(*game).empty());

    // The next to use the icon finds it as new.
    RunnerGameItemVO gem;
    gem.fromObject(collectible("gem", 0));
    // With one icon waiting in the pool, get has to hand out the one that the big coin used, faded
    // or hidden as it may have been.
    ASSERT_EQ(CollectibleItemPool::instance().length(), 1);
    const Owned<CollectibleItem> reused = CollectibleItemPool::instance().get(gem);
    EXPECT_EQ(reused->alpha(), 1);
    ASSERT_EQ(reused->numChildren(), 1);
    EXPECT_TRUE(reused->childAt(0).visible());
}

TEST_F(RunnerWorld, OddCollectiblesStillCount) {
    Value plain = collectible("none", 600);
    // These points come from the item itself and not from its type.
    plain["collectScore"] = 3;
    Value invisible = collectible("gem", 700);
    invisible.erase("frontTextures");
    invisible.erase("backTextures");
    // It has to fall 560, from 100 to 660, to rest on the floor in the hero's path.
    Value falling = item("collectible", {900, 100, 40, 40});
    falling.update({{"collectibleType", "coin"}, {"bodyType", "dynamic"}});
    start(levelWith({plain, invisible, collectible("", 800), falling}));
    game->run();
    playTo(1200);
    // Four collectibles give three score events: the one with the empty type sends none.
    EXPECT_THAT(events, ElementsAre("3", "7", "2"));
    EXPECT_THAT(screen.logged.warnings, ElementsAre(HasSubstr("Sound not found")));
}

TEST_F(RunnerWorld, TheEndClearsTheLevelScoresWhatWasPassedAndLeadsToTheStar) {
    Value outOfReach = collectible("coin", 700);
    // High above the running hero, so that he passes this coin without collecting it.
    outOfReach["y"] = 100;
    // The game ends at 1000, so the coin at 1300 must count neither as collected nor as missed.
    start(levelWith({collectible("coin", 600), outOfReach, collectible("coin", 1300),
                     item("obstacle", {1400, 600, 50, 100}), collectible("gem", 4000)}));
    game->run();
    playTo(1000);
    game->endGame();
    // One coin of the two that he has passed.
    EXPECT_EQ(game->statistics()->score, 2 + 75);
    EXPECT_GT(game->statistics()->gameEndTimestamp, game->statistics()->gameStartTimestamp);

    Rectangle star;
    game->listen<RunnerGameEvent>(*game, RunnerGameEvent::STAR_COLLECTED,
                                  [&](const auto& event) { star = event.starImage->bounds(); });
    // He gets here without a jump, so the obstacle at 1400 must be gone. The one collectible left
    // is the star.
    playTo(7100);
    EXPECT_EQ(allIn<CollectibleItem>(*game).size(), 1U);
    // He cannot jump over it.
    game->setFingerDown(true);
    game->setFingerDown(false);
    playTo(7500);
    EXPECT_THAT(events, ElementsAre("2", "saveScore", "starCollected"));
    EXPECT_THAT(sounds(), ElementsAre("COIN", "SLIDE", "JUMP", "STAR"));
    // The opening pattern is 6000 wide, so the star is placed within what follows it.
    EXPECT_DOUBLE_EQ(star.x, 6000 + 1300 + 23.85);

    // Seven seconds later he has left the stage, which is 375 wide, by its right edge.
    play(7 * 60);
    EXPECT_GT(BodyUserData::of(hero().body()).display->globalBounds().x, 375);
}

TEST_F(RunnerWorld, AListenerMayEndTheWorldInTheMiddleOfAStep) {
    // Two coins share a place, so that the hero meets both at once. The score of one disposes the
    // game, after which the other must not score.
    start(levelWith({collectible("coin", 600), collectible("coin", 700), collectible("coin", 700)}));
    game->run();
    playTo(650);
    game->setFingerDown(true);
    // The listener that start has added still notes the score that ends the game, hence the second
    // "2".
    game->listen(*game, RunnerGameEvent::SCORE, [this] { game->dispose(); });
    // Two more seconds of frames must do nothing to a disposed game.
    play(120);
    EXPECT_THAT(events, ElementsAre("2", "2"));
    EXPECT_TRUE(device.speaker.voices.back().stopped);
    EXPECT_EQ(pooledObjects(), 0);
}

TEST_F(RunnerWorld, BodiesAndViewsStayBoundedOverALongRun) {
    start(loadTheme("farwest"));
    game->run();
    handOverTo(RunnerBot());
    // Takes a sample each second and adds the views in the tree to the objects in the pools, since
    // growth could hide in either.
    const auto peakOver = [this](int seconds) {
        std::size_t peak = 0;
        for (int second = 0; second < seconds; ++second) {
            play(60);
            peak = std::max(peak, allIn<DisplayObject>(*game).size() + pooledObjects());
            EXPECT_LT(game->space().bodies().size(), 70U);
        }
        return static_cast<double>(peak);
    };
    // The pools fill up during the first 100 seconds. Over the next 200 the peak may rise by less
    // than a quarter.
    const double early = peakOver(100);
    EXPECT_LT(peakOver(200), early * 1.25);
    // In a game that had stopped, the numbers would stay low without proving anything.
    EXPECT_FALSE(game->paused());
}

TEST_F(RunnerWorld, OneRarePatternComesInItsWindowOrRightAfterIt) {
    Value file = levelWith();
    file["rarePatterns"] = {{{"name", "rare"}, {"width", 1}, {"items", Value::array()}}};
    file["patterns"].push_back({{"name", "lastPattern"}, {"width", 1}, {"items", Value::array()}});
    RunnerGameVO level;
    level.fromObject(file);

    std::map<std::string, int> games;
    for (int count = 0; count < 1000; ++count) {
        PatternPicker picker(level);
        std::string initials;
        // Counting the picks from 0, the window is open at 2 and 3 and again at 6 and 7. The rare
        // pattern comes at 3 or else at 4, right after the window, but not at 2, and the second
        // window brings no other.
        for (const bool window : {false, false, true, true, false, false, true, true, false}) {
            picker.setRarePatternTime(window);
            initials += picker.next(false).name[0];
        }
        ++games[initials + picker.next(true).name[0]];
    }
    EXPECT_THAT(games, ElementsAre(testing::Key("fbbbrbbbbl"), testing::Key("fbbrbbbbbl")));
    // At a chance of 0.3, a thousand games have a standard deviation of about 14.5, so the margin
    // of 50 is more than three of them.
    EXPECT_NEAR(games["fbbrbbbbbl"], 300, 50);
}

TEST_F(RunnerWorld, ACavesCeilingAndTheForegroundLinesLieInFrontOfTheHero) {
    Value level = levelWith();
    // Colours tell the two fills apart, and heights the lines. The foreground line is listed
    // first, so its place in front cannot come from the order in the file.
    level["background"] = Value::parse(R"({"backgroundColor": 1, "foregroundColor": 2, "lines": [
        {"y": 30, "ratio": 1, "foreground": true, "items": []}, {"y": 10, "ratio": 1, "items": []},
        {"y": 20, "ratio": 1, "items": []}]})");
    for (const auto& [isCave, order] : {std::pair(false, "fill1 10 20 level 30 fill2 "), //
                                        std::pair(true, "10 20 level 30 fill1 fill2 ")}) {
        level["background"]["isCave"] = isCave;
        start(level);
        std::ostringstream layers;
        // Whatever is neither a fill nor a line is written as the level, which has to turn up
        // exactly once.
        for (const auto& child : game->children()) {
            if (const auto* fill = dynamic_cast<const Quad*>(child.get())) {
                layers << "fill" << fill->color() << ' ';
            } else {
                dynamic_cast<const BackgroundLine*>(child.get()) ? layers << child->y() << ' ' : layers << "level ";
            }
        }
        EXPECT_EQ(layers.str(), order);
    }
}

TEST_F(RunnerWorld, ABackgroundLineScrollsByItsRatioAndScattersByItsRules) {
    const std::string coin = "collectibles$images$CoinImageFront";
    const std::string gem = "collectibles$images$GemImage";
    // Shared by both calls below: the second names only what it changes, and keeps the ratio, the
    // lowest y and the scales of the first.
    BackgroundLineVO data;
    const auto scatter = [&](const Value& changes) {
        data.fromObject(changes);
        screen.stage.removeChildren();
        auto& line = screen.stage.add<BackgroundLine>(data);
        line.setWidth(650);
        line.validate();
        // Scrolls only after a first layout, so that an existing line has to move. At a ratio of
        // 0.5 it moves by -600, and the image, one tile further on, starts at -40.
        line.setScrollX(-1200);
        line.validate();
        // Without a texture a tile is 562 wide.
        EXPECT_EQ(line.image().x(), -600 + 562 - 2);
        const std::vector<ItemImage*> pictures = allIn<ItemImage>(line);
        // Without pictures, the loops below would check nothing.
        EXPECT_GT(pictures.size(), 4U);
        return pictures;
    };

    std::string previous;
    for (const ItemImage* picture : scatter({{"y", 0},
                                             {"ratio", 0.5},
                                             {"maxItemsPerTile", 9},
                                             {"itemMinY", 100},
                                             {"itemMaxY", 300},
                                             {"itemMinScale", 0.5},
                                             {"itemMaxScale", 1},
                                             {"scaleDependsOnY", true},
                                             {"items", {coin, gem}}})) {
        // Tiles further right have lower indexes: tile -1 starts at -600 + 562 = -38.
        EXPECT_EQ(picture->x(), -600 - picture->index * 562 - picture->localX);
        // The lower a picture stands, the larger it is: 0.5 at y 100, 0.75 at 200 and 1 at 300.
        EXPECT_DOUBLE_EQ(picture->scale(), 0.5 + (picture->y() - 100) / 400);
        if (picture->index < 0) {
            EXPECT_NE(std::exchange(previous, picture->texture().name()), picture->texture().name());
        }
    }

    // Nothing to choose from, in name or in height.
    for (const ItemImage* picture : scatter({{"itemMaxY", 100}, {"items", {gem, gem}}})) {
        // Equal names leave no different neighbour to pick, and a height range of zero must give
        // the smallest scale instead of a division by zero.
        EXPECT_EQ(picture->texture().name(), gem + "0000");
        EXPECT_EQ(picture->scale(), 0.5);
    }
    ItemImagePool::instance().removeAll();
}

} // namespace
} // namespace qm
