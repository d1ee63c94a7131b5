/*
 * Edits one line of text as a row of code points with a caret index between them. Native text and
 * keys arrive only while _focus exists; they end in replace() or moveCaret(), which store the new
 * state and ask for a layout, and arrange() then slides the line and places the caret. The
 * listeners and the blink timer are bound to _focus, so dropping it in blur() ends them together.
 */
#include "engine/ui/controls/TextInput.h"

#include "base/loop/RunLoop.h"
#include "base/text/Utf8.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/core/TapToTrigger.h"
#include "engine/ui/theme/StockTheme.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Extent NATURAL_SIZE{80, 42};
constexpr double SIDE_PADDING = 10;
constexpr Extent CARET{2, 20};
constexpr double BLINK_MILLISECONDS = 500;

} // namespace

TextInput::TextInput(std::string_view text)
    : _window(add<Sprite>()), _line(_window.addChild(StockTheme::text(StockTheme::bodyFormat())())),
      _caret(_window.add<Quad>(CARET.width, CARET.height, StockTheme::ACCENT_COLOR)), _characters(Utf8::decode(text)) {
    // Index 0 keeps the skin behind the line and the caret, also when focus() and blur() swap it.
    _skin.replace(StockTheme::inputSkin(false), *this, 0);
    _line.setText(text);
    _caret.setVisible(false);
    listen<TouchEvent>(*this, TouchEvent::TOUCH, [this](const TouchEvent& touch) {
        if (touch.endedOn(*this) && isReachable(*this)) {
            // Focus comes first, since moveCaret() ties its timer to _focus and must not run
            // without it.
            focus();
            moveCaret(indexNearest(touch.locationIn(_line).x));
        }
    });
}

const std::string& TextInput::text() const {
    return _line.text();
}

void TextInput::focus() {
    if (hasFocus()) {
        return;
    }
    Stage2D& layer = stage()->layer();
    _keyboard = &layer.nativeStage();
    _keyboard->setWantsText(true);
    _skin.replace(StockTheme::inputSkin(true), *this, 0);

    _focus = makeOwned<Owner>(lifetime());
    _focus->listen(_keyboard->textSignal, [this](std::string_view typed) { replace(_caretIndex, 0, typed); });
    _focus->listen(_keyboard->editKeySignal, [this](EditKey key) { nativeStage_keyHandler(key); });
    _focus->listen(_keyboard->touchSignal, [this, &layer](TouchPhase phase, Point position) {
        // The native position is divided by the scale factor to compare it with the bounds: at a
        // factor of 2, 200 counts as 100.
        if (phase == TouchPhase::BEGAN && !globalBounds().contains(position / layer.contentScaleFactor())) {
            blur();
        }
    });
}

void TextInput::blur() {
    if (!hasFocus()) {
        return;
    }
    _focus.reset();
    _keyboard->setWantsText(false);
    _caret.setVisible(false);
    // With the caret index back at 0, the next layout shows the line from its start again.
    _caretIndex = 0;
    if (!disposed()) {
        _skin.replace(StockTheme::inputSkin(false), *this, 0);
        invalidate(LAYOUT_FLAG);
    }
}

void TextInput::nativeStage_keyHandler(EditKey key) {
    // At the start of the text this stays 0, so Backspace there removes 0 characters. In "abc"
    // with the caret at 2 it is 1, and Backspace leaves "ac" with the caret at 1.
    const std::size_t before = _caretIndex > 0 ? _caretIndex - 1 : 0;
    switch (key) {
    case EditKey::BACKSPACE:
        return replace(before, _caretIndex - before, {});
    case EditKey::DELETE:
        return replace(_caretIndex, 1, {});
    case EditKey::LEFT:
        return moveCaret(before);
    case EditKey::RIGHT:
        return moveCaret(_caretIndex + 1);
    case EditKey::HOME:
        return moveCaret(0);
    case EditKey::END:
        return moveCaret(_characters.size());
    case EditKey::ENTER:
        return blur();
    }
}

void TextInput::replace(std::size_t start, std::size_t count, std::string_view typed) {
    std::u32string inserted = Utf8::decode(typed);
    // A pasted text may bring line breaks and other control characters.
    std::erase_if(inserted, [](char32_t code) { return code < U' '; });
    // The start must not exceed the length, or the string throws; moveCaret() keeps the index
    // within it. A count that runs past the end is cut short, so Delete at the end removes
    // nothing.
    _characters.replace(start, count, inserted);
    moveCaret(start + inserted.size());
    // An edit that leaves the text as it was, such as Backspace at the start, moves no text and
    // sends no event. The event goes out last, when text and caret already agree.
    if (const std::string edited = Utf8::encode(_characters); edited != text()) {
        _line.setText(edited);
        dispatchEventWith(Event::CHANGE);
    }
}

void TextInput::moveCaret(std::size_t index) {
    // The bound lets the Right key ask for one more than the index without a check of its own.
    _caretIndex = std::min(index, _characters.size());
    _caret.setVisible(true);
    // The blinking starts over with each move, so the caret stays visible for a full interval
    // after a key.
    _blinking.cancel();
    _blinking = RunLoop::current().every(*_focus, BLINK_MILLISECONDS, [this] { _caret.setVisible(!_caret.visible()); });
    invalidate(LAYOUT_FLAG);
}

std::size_t TextInput::indexNearest(double x) const {
    std::size_t index = 0;
    // The caret goes to the nearer side of a character: if one spans 10 to 20, an x of 14 stays
    // before it and 16 goes past it.
    while (index < _characters.size() && x > (_line.penBefore(index) + _line.penBefore(index + 1)) / 2) {
        ++index;
    }
    return index;
}

Extent TextInput::arrange(const SizeLimits& limits) {
    const Extent size = limits.resolve(NATURAL_SIZE);
    _skin.cover({0, 0, size.width, size.height});
    const double room = std::max(0.0, size.width - 2 * SIDE_PADDING - CARET.width);
    _window.setX(SIDE_PADDING);
    _window.setClipRect(Rectangle{0, 0, room + CARET.width, size.height});

    // The line slides no farther than it must for the caret to be seen.
    const double pen = _line.penBefore(_caretIndex);
    const double overflow = std::max(0.0, _line.penBefore(_characters.size()) - room);
    const double hidden = std::min(std::clamp(-_line.x(), std::max(0.0, pen - room), pen), overflow);
    _line.setPosition(-hidden, (size.height - _line.height()) / 2);
    _caret.setPosition(pen - hidden, (size.height - CARET.height) / 2);
    return NATURAL_SIZE;
}

} // namespace qm
