#pragma once

#include "engine/ui/core/Control.h"
#include "engine/ui/core/Skin.h"

#include <string>

namespace qm {

class NativeStage;
class TextRenderer;
enum class EditKey;

/// One line of text to edit, in the stock look. A tap gives it the caret and the keyboard; the Enter key or a touch
/// elsewhere takes them away. Dispatches `Event::CHANGE` after each edit that the user makes.
class TextInput final : public Control {
public:
    explicit TextInput(std::string_view text = {});

    const std::string& text() const;
    bool hasFocus() const { return _focus != nullptr; }

    DisplayObject* hitTest(Point point) override { return DisplayObject::hitTest(point); }

private:
    void focus();
    void blur();
    void nativeStage_keyHandler(EditKey key);
    void replace(std::size_t start, std::size_t count, std::string_view typed);
    void moveCaret(std::size_t index);
    std::size_t indexNearest(double x) const;

    Extent arrange(const SizeLimits& limits) override;
    void removedFromStage() override { blur(); }

    Skin _skin;
    /// Cuts the line off at the padding.
    Sprite& _window;
    TextRenderer& _line;
    DisplayObject& _caret;
    std::u32string _characters;
    std::size_t _caretIndex = 0;
    /// Exists while the input has the keyboard, and owns all that goes with that.
    Owned<Owner> _focus;
    NativeStage* _keyboard = nullptr;
    Subscription _blinking;
};

} // namespace qm
