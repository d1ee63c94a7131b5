#pragma once

#include "engine/text/TextFormat.h"
#include "engine/ui/controls/Label.h"

namespace qm {

class Button;

/// The look of the controls that bring no pictures of their own: dark, rounded and drawn in code. It needs nothing but
/// the TrueType font "Theme".
class StockTheme {
public:
    static constexpr Color BACKGROUND_COLOR = 0x241C18;
    static constexpr Color TEXT_COLOR = 0xF6ECDA;
    static constexpr Color ACCENT_COLOR = 0xFDCE1E;

    /// `COMPACT` is the plain look with smaller letters, for a crowded row.
    enum class Tone { PLAIN, ACCENT, COMPACT };

    /// Prepares a stage, by painting what lies behind it.
    explicit StockTheme(Stage& stage, Color stageColor = BACKGROUND_COLOR);

    static TextFormat bodyFormat(TextAlign align = TextAlign::LEFT);
    static TextFormat headingFormat(TextAlign align = TextAlign::LEFT);
    /// Makes TrueType texts of a format, for a label or a button.
    static TextRendererFactory text(const TextFormat& format);

    /// The background of an alert or another box that floats over a screen.
    static Owned<DisplayObject> panelSkin();
    static Owned<DisplayObject> headerSkin();
    static Owned<DisplayObject> inputSkin(bool focused);
    static Owned<DisplayObject> checkSkin(bool ticked);
    /// Points downward; its origin is its middle.
    static Owned<DisplayObject> arrowIcon();
    /// Gives a button or a toggle button its skins, font and least size.
    static void style(Button& button, Tone tone = Tone::PLAIN);
};

} // namespace qm
