#pragma once

#include "engine/display/Texture.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/core/Skin.h"

namespace qm {

class TouchEvent;

/// Dispatches `Event::TRIGGERED` when it is tapped. It shows a skin with a label in its middle, and may lack either;
/// `StockTheme::style` gives it the stock look. It is as large as its skin and its padded label.
class Button : public Control {
public:
    Button();

    const std::string& label() const { return _label.text(); }
    void setLabel(const std::string& label);
    void setLabelFactory(TextRendererFactory factory);
    void setPadding(const Padding& padding) { change(_padding, padding, LAYOUT_FLAG); }

    /// Stretched over the button. The previous skin is disposed; null leaves none.
    void setDefaultSkin(Owned<DisplayObject> skin) { setSkin(_defaultSkin, std::move(skin)); }
    void setDefaultSkin(const Texture& texture);
    /// Shown instead of the default skin while the button is pressed.
    void setDownSkin(Owned<DisplayObject> skin) { setSkin(_downSkin, std::move(skin)); }
    /// Scales the button's look about its middle while it is pressed. Its bounds stay as they are.
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }

    /// A small button takes touches a little beyond its bounds, so that a finger can hit it.
    DisplayObject* hitTest(Point point) override;

protected:
    Extent arrange(const SizeLimits& limits) override;

    /// Whether the down skin shows.
    virtual bool looksDown() const { return _pressed; }
    void showState();

private:
    void setSkin(Skin& skin, Owned<DisplayObject> picture);
    Rectangle touchArea() const;
    void touchHandler(const TouchEvent& touch);

    Sprite& _face;
    Label& _label;
    Skin _defaultSkin;
    Skin _downSkin;
    Padding _padding;
    double _scaleWhenDown = 1;
    bool _pressed = false;
};

} // namespace qm
