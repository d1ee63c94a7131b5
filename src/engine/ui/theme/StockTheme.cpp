/*
 * Builds the skins, text formats and button settings of the theme from the constant looks at the
 * top. The skin functions each return a newly made object that the caller owns, either a
 * RoundedBox or strokes drawn by hook(). style() puts two such boxes, a text factory and the
 * spacing onto a button. Apart from the constructor, which colours the stage, the functions need
 * no instance.
 */
#include "engine/ui/theme/StockTheme.h"

#include "engine/display/Shape.h"
#include "engine/display/Stage2D.h"
#include "engine/text/TrueTypeText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/theme/RoundedBox.h"

namespace qm {
namespace {

constexpr const char* FONT = "Theme";

struct ButtonLook {
    RoundedBox::Look up;
    RoundedBox::Look down;
    Color labelColor;
};

// Radius, top and bottom colour, border width and colour, lip.
constexpr RoundedBox::Look PANEL{20, 0x40322A, 0x2A201B, 1.5, 0x7A604A, 0};
// With no border width, the lip of 2 draws just a line along the bottom.
constexpr RoundedBox::Look HEADER{2, 0x4A3A30, 0x382C25, 0, 0x140F0D, 2};
constexpr RoundedBox::Look WELL{8, 0x140F0D, 0x1C1512, 1, 0x57463B, 0};
constexpr RoundedBox::Look FOCUSED_WELL{8, 0x140F0D, 0x1C1512, 1.5, StockTheme::ACCENT_COLOR, 0};
// The raised box is lighter at its top and has a lip; the pressed one is darker at its top and has
// none, so it seems to sink.
constexpr ButtonLook PLAIN_BUTTON{
    {12, 0x6B574A, 0x57463B, 1, 0x1C1512, 3}, {12, 0xB8741A, 0xCC8A24, 1, 0x1C1512, 0}, StockTheme::TEXT_COLOR};
constexpr ButtonLook ACCENT_BUTTON{
    {12, 0xFFDB4D, 0xF5B517, 1, 0xA86A0C, 3}, {12, 0xDB9A10, 0xEBAE18, 1, 0xA86A0C, 0}, 0x3B2016};

constexpr double CHECK_SIZE = 34;
constexpr Point TICK[] = {{8, 17}, {15, 24}, {26, 10}};
constexpr Point ARROW[] = {{-6, -3}, {0, 3}, {6, -3}};

/// Two strokes that meet in the middle point.
Owned<DisplayObject> hook(const Point (&points)[3], Color color, double thickness) {
    auto shape = makeOwned<Shape>();
    // Both ends must differ from the middle point, as the direction is divided by their distance.
    // For ARROW with thickness 2, the left stroke runs 1 past (0, 3), to about (0.7, 3.7).
    for (const Point end : {points[0], points[2]}) {
        // Each runs on past the bend, to fill its corner.
        const Point direction = (points[1] - end) / (points[1] - end).length();
        shape->drawLine(end, points[1] + direction * (thickness / 2), color, 1, thickness);
    }
    return shape;
}

} // namespace

StockTheme::StockTheme(Stage& stage, Color stageColor) {
    stage.layer().nativeStage().setColor(stageColor);
}

TextFormat StockTheme::bodyFormat(TextAlign align) {
    return {.font = FONT, .size = 16, .color = TEXT_COLOR, .align = align, .leading = 2};
}

TextFormat StockTheme::headingFormat(TextAlign align) {
    return {.font = FONT, .size = 20, .color = ACCENT_COLOR, .align = align, .bold = true};
}

TextRendererFactory StockTheme::text(const TextFormat& format) {
    // The format is captured by copy, so the factory can outlive the argument.
    return [format] { return makeOwned<TrueTypeText>(format); };
}

Owned<DisplayObject> StockTheme::panelSkin() {
    return makeOwned<RoundedBox>(PANEL);
}

Owned<DisplayObject> StockTheme::headerSkin() {
    return makeOwned<RoundedBox>(HEADER);
}

Owned<DisplayObject> StockTheme::inputSkin(bool focused) {
    // The two looks differ in their border alone, so a change of focus leaves the fill and the
    // corners as they are.
    return makeOwned<RoundedBox>(focused ? FOCUSED_WELL : WELL);
}

Owned<DisplayObject> StockTheme::checkSkin(bool ticked) {
    auto skin = makeOwned<Sprite>();
    // The box is added first so that the tick lies over it; TICK is measured from the corner of
    // this square.
    skin->add<RoundedBox>(WELL).setSize(CHECK_SIZE, CHECK_SIZE);
    if (ticked) {
        skin->addChild(hook(TICK, ACCENT_COLOR, 3.5));
    }
    return skin;
}

Owned<DisplayObject> StockTheme::arrowIcon() {
    return hook(ARROW, TEXT_COLOR, 2);
}

void StockTheme::style(Button& button, Tone tone) {
    // COMPACT falls to the plain look here and differs only in the two sizes below.
    const ButtonLook& look = tone == Tone::ACCENT ? ACCENT_BUTTON : PLAIN_BUTTON;
    const double fontSize = tone == Tone::COMPACT ? 12 : 16;
    const double sides = tone == Tone::COMPACT ? 9 : 14;
    button.setDefaultSkin(makeOwned<RoundedBox>(look.up));
    button.setDownSkin(makeOwned<RoundedBox>(look.down));
    button.setLabelFactory(text({.font = FONT, .size = fontSize, .color = look.labelColor, .bold = true}));
    // The lip is added at the bottom, 6 + 3 = 9, to centre the label on the face above it. The
    // pressed skin has no lip, but the padding stays.
    button.setPadding({.top = 6, .right = sides, .bottom = 6 + look.up.lip, .left = sides});
    button.setMinSize({46, 46});
}

} // namespace qm
