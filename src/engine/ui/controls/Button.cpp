/*
 * Sizes a button to its skin and padded label, and turns touches into a pressed look and a
 * TRIGGERED event. Skins and label sit inside one inner sprite, so that the look can be scaled
 * while the button's own bounds stay put. arrange and touchHandler both end up in showState, which
 * alone decides the visible skin and the scale.
 */
#include "engine/ui/controls/Button.h"

#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/core/TapToTrigger.h"

namespace qm {
namespace {

constexpr Extent SMALLEST_TOUCH_AREA{44, 44};
/// How far a finger may roll off a pressed button before the press is lost.
constexpr double PRESS_MARGIN = 8;

} // namespace

Button::Button() : _face(add<Sprite>()), _label(_face.add<Label>()) {
    listen<TouchEvent>(*this, TouchEvent::TOUCH, [this](const TouchEvent& touch) { touchHandler(touch); });
}

void Button::setLabel(const std::string& label) {
    if (label != _label.text()) {
        _label.setText(label);
        invalidate(LAYOUT_FLAG);
    }
}

void Button::setLabelFactory(TextRendererFactory factory) {
    _label.setTextRendererFactory(std::move(factory));
    invalidate(LAYOUT_FLAG);
}

void Button::setDefaultSkin(const Texture& texture) {
    setDefaultSkin(makeOwned<Image>(texture));
}

DisplayObject* Button::hitTest(Point point) {
    // The button answers for its whole touch area, so its label and skins are never returned as
    // the target.
    return visible() && touchable() && touchArea().contains(point) ? this : nullptr;
}

Extent Button::arrange(const SizeLimits& limits) {
    // The label must be brought up to date first, since its size is read on the next line. An
    // empty label counts for nothing, not even its padding.
    _label.validate();
    const Extent text = label().empty() ? Extent{} : _padding.around(_label.actualSize());
    const Extent wanted = covering(text, _defaultSkin.naturalSize());
    const Extent size = limits.resolve(wanted);
    const Rectangle area{0, 0, size.width, size.height};

    _defaultSkin.cover(area);
    _downSkin.cover(area);
    // The text extent includes the padding: a label 40 wide with 10 on both sides counts as 60,
    // and in a button 100 wide it starts at 10 + 20 = 30.
    _label.setPosition(_padding.left + (size.width - text.width) / 2, _padding.top + (size.height - text.height) / 2);
    // Pivot and position are the same point, so the face stays in place at scale 1 and shrinks or
    // grows about its middle otherwise.
    _face.setPivot(area.center());
    _face.setPosition(area.center());
    showState();
    return wanted;
}

void Button::showState() {
    // Without a down skin the default skin stays visible during a press.
    const bool showsDownSkin = looksDown() && _downSkin.get();
    if (_defaultSkin.get()) {
        _defaultSkin.get()->setVisible(!showsDownSkin);
    }
    if (_downSkin.get()) {
        _downSkin.get()->setVisible(showsDownSkin);
    }
    // This follows the press and not looksDown, so a subclass that looks down for another reason
    // is not scaled by it.
    _face.setScale(_pressed ? _scaleWhenDown : 1);
}

void Button::setSkin(Skin& skin, Owned<DisplayObject> picture) {
    skin.replace(std::move(picture), _face, 0);
    invalidate(LAYOUT_FLAG);
}

Rectangle Button::touchArea() const {
    // A button of 30 by 20 gets an area of 44 by 44 that starts at -7, -12.
    const Extent size = covering(actualSize(), SMALLEST_TOUCH_AREA);
    return {(actualWidth() - size.width) / 2, (actualHeight() - size.height) / 2, size.width, size.height};
}

void Button::touchHandler(const TouchEvent& touch) {
    const bool isOver = touchArea().inflated(PRESS_MARGIN).contains(touch.locationIn(*this));
    // A finger that slides back within the margin presses the button again. The state is settled
    // before the event is sent, so listeners find the button released.
    _pressed = isOver && (touch.phase == TouchPhase::BEGAN || touch.phase == TouchPhase::MOVED);
    showState();
    if (isOver && touch.phase == TouchPhase::ENDED && isReachable(*this)) {
        dispatchEventWith(Event::TRIGGERED);
    }
}

} // namespace qm
