/*
 * Wraps each pop-up in a frame that fills the stage and puts the frame into the stage's UI layer.
 * Modal frames go to the end of the layer's children and modeless ones to the start, so looking at
 * the last child is enough to tell whether a modal pop-up is in front.
 */
#include "engine/ui/popups/PopUpManager.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "engine/ui/controls/LayoutGroup.h"
#include "engine/ui/core/StageUi.h"

namespace qm::PopUpManager {
namespace {

constexpr double DIMMING = 0.55;
constexpr double FADE_IN_TIME = 0.15;

/// Covers the stage, keeps one pop-up in its middle, and goes with it.
class PopUpFrame final : public LayoutGroup {
public:
    PopUpFrame(Owned<Control> popUp, Mode mode) : _popUp(*popUp), _mode(mode) {
        popUp->setLayoutData({.horizontalCenter = 0, .verticalCenter = 0});
        addChild(std::move(popUp));
    }

    Control* modalPopUp() const { return _mode == Mode::MODAL ? &_popUp : nullptr; }

private:
    void initialize() override {
        fillStage();
        if (_mode == Mode::MODAL) {
            auto shade = makeOwned<Quad>(1, 1, 0x000000);
            shade->setAlpha(DIMMING);
            setBackgroundSkin(std::move(shade));
            // The alpha is the frame's own, so shade and pop-up fade in together.
            setAlpha(0);
            stage()->layer().animationClock().tween(*this, FADE_IN_TIME).alpha(1);
        }
    }

    // Ties the frame's life to the pop-up: however the pop-up leaves, its shade goes too.
    void childRemoved(DisplayObject& child) override {
        if (&child == &_popUp) {
            dispose();
        }
    }

    Control& _popUp;
    Mode _mode;
};

} // namespace

void addPopUp(Stage& stage, Owned<Control> popUp, Mode mode) {
    StageUi& layer = StageUi::of(stage);
    stage.setChildIndex(layer, stage.numChildren());
    // Nothing may come to lie over a question that is waiting for its answer, except another one.
    layer.addChildAt(makeOwned<PopUpFrame>(std::move(popUp), mode), mode == Mode::MODAL ? layer.numChildren() : 0);
}

// A last child that is no frame fails the cast, and a modeless frame answers null, so both count
// as no modal pop-up.
Control* frontModalPopUp(Stage& stage) {
    const auto frames = StageUi::of(stage).children();
    const auto* front = frames.empty() ? nullptr : dynamic_cast<const PopUpFrame*>(frames.back().get());
    return front ? front->modalPopUp() : nullptr;
}

} // namespace qm::PopUpManager
