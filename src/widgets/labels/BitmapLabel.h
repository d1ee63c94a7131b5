#pragma once

#include "engine/display/QuadBatch.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/controls/Label.h"
#include "widgets/Colors.h"

namespace qm {

/// A label in a bitmap font. Without a font name it has the theme's look, and the other properties do nothing.
class BitmapLabel : public Label {
public:
    static constexpr std::string_view TEXT_STYLE_FLAG = "textStyle";

    explicit BitmapLabel(std::string fontName = {}, TextAlign align = TextAlign::LEFT, Color color = Colors::WHITE);

    const std::string& fontName() const { return _format.font; }
    void setFontName(std::string fontName) { restyle(_format.font, std::move(fontName)); }
    TextAlign align() const { return _format.align; }
    void setAlign(TextAlign align) { restyle(_format.align, align); }
    Color color() const { return _format.color; }
    void setColor(Color color) { restyle(_format.color, color); }
    /// None for the font's own size. `setSize` is the control's width and height.
    std::optional<double> fontSize() const { return _format.size; }
    void setFontSize(std::optional<double> size) { restyle(_format.size, size); }

    /// Only a distance-field font has a shadow or an outline. When both are on, the shadow alone shows.
    bool distanceFieldFont() const { return _distanceFieldFont; }
    void setDistanceFieldFont(bool on) { restyle(_distanceFieldFont, on); }

    bool dropShadowEnabled() const { return _dropShadowEnabled; }
    void setDropShadowEnabled(bool on) { restyle(_dropShadowEnabled, on); }
    /// Its offset, blur, colour and alpha.
    const DistanceFieldStyle::Shadow& dropShadow() const { return _dropShadow; }
    void setDropShadow(const DistanceFieldStyle::Shadow& shadow) { restyle(_dropShadow, shadow); }

    bool outlineEnabled() const { return _outlineEnabled; }
    void setOutlineEnabled(bool on) { restyle(_outlineEnabled, on); }
    /// Its width, colour and alpha.
    const DistanceFieldStyle::Outline& outline() const { return _outline; }
    void setOutline(const DistanceFieldStyle::Outline& outline) { restyle(_outline, outline); }

protected:
    void draw() override;

private:
    template <class T>
    void restyle(T& property, T value) {
        property = std::move(value);
        invalidate(TEXT_STYLE_FLAG);
    }

    DistanceFieldStyle effects() const;

    TextFormat _format;
    bool _distanceFieldFont = false;
    bool _dropShadowEnabled = false;
    bool _outlineEnabled = false;
    DistanceFieldStyle::Shadow _dropShadow{.offset = {2, 2}, .blur = 0, .color = Colors::BLACK, .alpha = 0.5};
    DistanceFieldStyle::Outline _outline{.width = 0.25, .color = Colors::BLACK, .alpha = 1};
};

/// Makes the texts of a label or a button in a bitmap font.
TextRendererFactory bitmapTextFactory(const TextFormat& format, const DistanceFieldStyle& effects = {});

} // namespace qm
