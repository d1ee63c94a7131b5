/*
 * Checks the display tree through the events it sends: life cycle, touches, redrawing, film clips
 * and particles. Probes, stage listeners and touch listeners all write to one journal, whose order
 * the tests compare, so a step out of turn fails even when the final state is right. Time passes
 * when a test runs frames or advances an object itself, and disposed objects leave the tree by the
 * next frame at the latest.
 */
#include "engine/display/MovieClip.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Quad.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes its life cycle hooks to a journal that it holds by reference, so the journal must outlive
// the probe.
struct Probe : Sprite {
    Probe(std::string probeName, Journal& probeJournal) : name(std::move(probeName)), journal(probeJournal) {}

    void addedToStage() override {
        journal.push_back(name + " added");
        // Runs after the entry is written, so whatever the hook adds or disposes of appears later
        // in the journal.
        whenAdded();
    }
    void removedFromStage() override { journal.push_back(name + " removed"); }
    void destroy() override { journal.push_back(name + " destroyed"); }

    std::string name;
    Journal& journal;
    std::function<void()> whenAdded = [] {};
};

struct DisplayTree : testing::Test {
    // Records the stage's own signals beside the probes' hooks. The cast to a reference throws for
    // any other kind of object, so a test that calls this may put nothing but probes on the stage.
    void watchStage() {
        const auto note = [this](const char* what) {
            return [this, what](DisplayObject& object) { journal.push_back(dynamic_cast<Probe&>(object).name + what); };
        };
        stage.listen(stage.objectAddedSignal, note(" announced"));
        stage.listen(stage.objectRemovedSignal, note(" denounced"));
    }

    void noteTouches(DisplayObject& object, const std::string& name) {
        object.listen<TouchEvent>(object, TouchEvent::TOUCH, [this, name](const TouchEvent& touch) {
            // Indexed by the value of the phase, so the order of these words must follow the order
            // of the TouchPhase enumerators.
            const char* const phases[] = {" began", " moved", " ended", " cancelled"};
            journal.push_back(name + phases[static_cast<int>(touch.phase)]);
        });
    }

    // Declared before the stage, and so destroyed after it: probes that are still on the stage at
    // the end can write to it.
    Journal journal;
    TestStage test{100, 100, 2};
    Stage& stage = test.stage;
};

// Compares with a small tolerance, since a rotation by PI / 2 leaves rounding errors in the
// corners.
void expectNear(Rectangle actual, Rectangle expected) {
    EXPECT_NEAR((actual.topLeft() - expected.topLeft()).length(), 0, 1e-9);
    EXPECT_NEAR((actual.size() - expected.size()).length(), 0, 1e-9);
}

TEST_F(DisplayTree, BoundsFollowPivotScaleAndRotation) {
    auto& group = stage.add<Sprite>();
    group.setPosition(50, 10);
    auto& quad = group.add<Quad>(20, 10);
    quad.alignPivot();
    quad.setScale(2);
    quad.setRotation(PI / 2);
    // Scaled by 2 the quad is 40 by 20, and the quarter turn makes it 20 by 40 around its centred
    // pivot. Its corner lies at (-20, -10) from the pivot before the turn and at (10, -20) after
    // it; the group's (50, 10) makes that (60, -10).
    expectNear(quad.bounds(), {-10, -20, 20, 40});
    EXPECT_NEAR((quad.localToGlobal({0, 0}) - Point{60, -10}).length(), 0, 1e-9);

    // Halves the group's width from 20 to 10 by scaling it. The left edge moves to 50 - 5 = 45 on
    // the stage, which is 40 seen from a sprite at 5.
    group.setWidth(10);
    auto& other = stage.add<Sprite>();
    other.setX(5);
    expectNear(quad.boundsIn(other), {40, -10, 10, 40});
}

TEST_F(DisplayTree, AnImageRecoversFromNoWidthAndStaysMirrored) {
    // 40 pixels at a scale of 2 make a width of 20.
    auto& image = stage.add<Image>(Texture::fromBitmap(Bitmap(40, 20), 2));
    image.setScaleX(-1);
    // A negative width counts as zero. The scale is then zero and has no sign of its own, yet the
    // next width must bring the mirroring back: 60 / 20 gives -3, not 3.
    image.setWidth(-3);
    EXPECT_EQ(image.width(), 0);
    image.setWidth(60);
    EXPECT_EQ(image.scaleX(), -3);
}

TEST_F(DisplayTree, AnObjectIsAnnouncedAfterItsChildrenAndDenouncedWhileWhole) {
    watchStage();
    auto screen = makeOwned<Probe>("screen", journal);
    screen->add<Probe>("early", journal);
    // Adds a child while the screen itself is being added. That child is complete at once, before
    // the older sibling gets its turn, and must not be added a second time when the children are
    // visited.
    screen->whenAdded = [&self = *screen] { self.add<Probe>("late", self.journal); };
    Probe& shown = stage.addChild(std::move(screen));
    EXPECT_THAT(journal, ElementsAre("screen added", "late added", "late announced", "early added", "early announced",
                                     "screen announced"));

    // Index 1 is the late child. Removing it leaves one parent and one child for the order of
    // disposal.
    shown.childAt(1).dispose();
    journal.clear();
    shown.dispose();
    // Denouncing and removal go from parent to child, and nothing is destroyed until both have
    // left, so listeners still find the subtree whole.
    EXPECT_THAT(journal, ElementsAre("screen denounced", "screen removed", "early denounced", "early removed",
                                     "screen destroyed", "early destroyed"));
}

TEST_F(DisplayTree, HooksMayDisposeWhateverTheyLike) {
    auto group = makeOwned<Probe>("group", journal);
    auto& first = group->add<Probe>("first", journal);
    auto& second = group->add<Probe>("second", journal);
    auto& third = group->add<Probe>("third", journal);
    group->add<Probe>("fourth", journal);
    // The first hook removes a child from the list that is being walked, and the third removes the
    // whole group. The second child must not be skipped when its neighbour goes, and the fourth
    // must not be added to a group that is gone.
    first.whenAdded = [&] { first.dispose(); };
    third.whenAdded = [&] { third.parent()->dispose(); };
    stage.addChild(std::move(group));
    EXPECT_TRUE(second.disposed());
    EXPECT_THAT(journal, testing::Contains("second added"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("fourth added")));
    test.frame();
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(DisplayTree, ADetachedObjectLivesOnAndCanReturn) {
    auto& first = stage.add<Quad>(1, 1);
    auto& second = stage.add<Quad>(1, 1);
    // The returned owner keeps the quad alive while it is off the stage, which makes the reference
    // valid after the frame.
    Owned<Quad> held = stage.detachChild(second);
    test.frame();
    EXPECT_EQ(second.stage(), nullptr);
    // Inserting at 0 pushes the other quad from index 0 to 1.
    stage.addChildAt(std::move(held), 0);
    EXPECT_EQ(second.stage(), &stage);
    EXPECT_EQ(stage.childIndex(first), 1);
}

TEST_F(DisplayTree, TouchesFindTheFrontmostTouchableObjectInsideItsClip) {
    auto& back = stage.add<Quad>(50, 50);
    // Zero alpha does not make an object untouchable, unlike the three quads placed in front
    // below: one hidden, one not touchable and one scaled to nothing.
    back.setAlpha(0);
    auto& window = stage.add<Sprite>();
    window.setClipRect(Rectangle{0, 0, 20, 20});
    auto& front = window.add<Quad>(50, 50);
    stage.add<Quad>(100, 100).setVisible(false);
    stage.add<Quad>(100, 100).setTouchable(false);
    stage.add<Quad>(100, 100).setScale(0);
    EXPECT_EQ(stage.hitTest({10, 10}), &front);
    // This point lies inside the front quad but outside its parent's clip, so the hit falls
    // through to the quad behind. Where no object is hit, the answer is the stage itself.
    EXPECT_EQ(stage.hitTest({30, 30}), &back);
    EXPECT_EQ(stage.hitTest({70, 70}), &stage);
}

TEST_F(DisplayTree, ATouchStaysWithItsTargetThenWithWhatIsLeftOfItsParents) {
    auto& list = stage.add<Sprite>();
    auto& item = list.add<Quad>(10, 10);
    noteTouches(list, "list");
    noteTouches(item, "item");
    test.touch(TouchPhase::BEGAN, {9, 9});
    // Far outside the item, which still gets the move because the touch began on it. The event
    // then rises to the list.
    test.touch(TouchPhase::MOVED, {80, 80});
    item.dispose();
    test.frame();
    test.touch(TouchPhase::ENDED, {80, 80});
    // The touch has ended, so this move belongs to no target and leaves no entry, although it lies
    // where the item was.
    test.touch(TouchPhase::MOVED, {5, 5});
    EXPECT_THAT(journal, ElementsAre("item began", "list began", "item moved", "list moved", "list ended"));
}

TEST_F(DisplayTree, StoppingTheLayerCancelsTheTouchAndFreezesTheClock) {
    auto& quad = stage.add<Quad>(10, 10);
    noteTouches(quad, "quad");
    // A tween of no duration would finish in the first frame that moves the clock, so x staying at
    // 0 shows that the clock stood still.
    test.clock.tween(quad, 0).x(5);
    test.touch(TouchPhase::BEGAN, {5, 5});
    test.layer.stop();
    test.frame();
    EXPECT_EQ(quad.x(), 0);
    test.layer.start();
    // Stopping has already cancelled the touch; its late end must not reach the quad as well.
    test.touch(TouchPhase::ENDED, {5, 5});
    EXPECT_THAT(journal, ElementsAre("quad began", "quad cancelled"));
}

TEST_F(DisplayTree, OnlyFramesWithAVisibleChangeAreDrawnAndNoneNeedsOpenGl) {
    auto& group = stage.add<Sprite>();
    auto& image = group.add<Image>(Texture::fromBitmap(Bitmap(1, 1)));
    image.texture().prepare();
    EXPECT_TRUE(test.frame());
    // Setting the value it already has is no change.
    image.setX(0);
    EXPECT_FALSE(test.frame());
    image.setX(1);
    EXPECT_TRUE(test.frame());
    group.setVisible(false);
    EXPECT_TRUE(test.frame());
    // The image moves inside a hidden group, so nothing on the screen differs.
    image.setX(2);
    EXPECT_FALSE(test.frame());
    test.nativeStage.pictures().add<Quad>(1, 1);
    EXPECT_TRUE(test.frame());
    test.layer.setSkipUnchangedFrames(false);
    // The frame after the switch is not judged. The next one has nothing new to show, so it is
    // drawn because of the switch.
    test.frame();
    EXPECT_TRUE(test.frame());
    EXPECT_FALSE(test.gl);
}

TEST_F(DisplayTree, AClipCanBeHeldAtAFramePassedWithinATickAndCompletesOnce) {
    auto& clip = stage.add<MovieClip>(std::vector<Texture>(5), 10);
    clip.setLoop(false);
    // Pausing from the listener must take effect in the middle of a tick: 0.45 seconds would
    // otherwise run on to frame 4.
    clip.listen(clip.frameReachedSignal, [&](int frame) { frame == 2 ? clip.pause() : void(); });
    clip.listen(clip, Event::COMPLETE, [&] { journal.push_back("complete"); });
    clip.advanceTime(0.45);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.play();
    // At ten frames a second, frame 2 starts at 0.2 and the clip ends at 0.5. Going on from 0.2
    // this reaches 0.49, just short of the end; time left over from the paused tick would complete
    // it too early.
    clip.advanceTime(0.29);
    EXPECT_TRUE(journal.empty());
    clip.advanceTime(1);
    clip.advanceTime(1);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_THAT(journal, ElementsAre("complete"));

    clip.setLoop(true);
    clip.play();
    clip.advanceTime(0.2);
    // Two frames on from the last one: 4, then 0, then 1.
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST_F(DisplayTree, ABurstFallsGlowsAndCompletesAfterItsLastParticle) {
    auto& burst = stage.add<ParticleSystem>(R"(<particleEmitterConfig><emitterType value="0"/>
        <maxParticles value="100.9"/><particleLifeSpan value="1"/><gravity x="0" y="200"/>
        <startParticleSize value="10"/><finishParticleSize value="10"/><blendFuncDestination value="1"/>
        <startColor red="1" alpha="1"/><finishColor red="1" alpha="1"/></particleEmitterConfig>)",
                                            Texture::fromBitmap(Bitmap(2, 2, 0xFFFFFF)));
    burst.listen(burst, Event::COMPLETE, [&] { journal.push_back("complete"); });
    burst.setEmitterPosition({50, 10});
    test.nativeStage.setColor(0x0000FF);
    test.clock.add(burst);
    // About 100 particles for a life of one second make about one each hundredth of a second, so
    // 0.105 seconds release 10.
    burst.start(0.105);
    test.frames(33);
    EXPECT_EQ(burst.numParticles(), 10);
    const Bitmap picture = test.picture();
    // Red added to the blue background gives magenta. The picture has two pixels to a point, so x
    // is 100 for an emitter at 50, and the pixel at the emitter's own height is blue again because
    // the particles have fallen away from it.
    EXPECT_EQ(picture.colorAt(100, 70), 0xFF00FFU);
    EXPECT_EQ(picture.colorAt(100, 20), 0x0000FFU);
    test.frames(30);
    EXPECT_TRUE(journal.empty());
    test.frames(30);
    EXPECT_THAT(journal, ElementsAre("complete"));
}

} // namespace
} // namespace qm
