#include "engine/ui/theme/StockTheme.h"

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
constexpr ButtonLook PLAIN_BUTTON{
    {12, 0x6B574A, 0x57463B, 1, 0x1C1512, 3}, {12, 0xB8741A, 0xCC8A24, 1, 0x1C1512, 0}, StockTheme::TEXT_COLOR};
constexpr ButtonLook ACCENT_BUTTON{
    {12, 0xFFDB4D, 0xF5B517, 1, 0xA86A0C, 3}, {12, 0xDB9A10, 0xEBAE18, 1, 0xA86A0C, 0}, 0x3B2016};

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
    return [format] { return makeOwned<TrueTypeText>(format); };
}

Owned<DisplayObject> StockTheme::panelSkin() {
    return makeOwned<RoundedBox>(PANEL);
}

void StockTheme::style(Button& button, Tone tone) {
    const ButtonLook& look = tone == Tone::ACCENT ? ACCENT_BUTTON : PLAIN_BUTTON;
    button.setDefaultSkin(makeOwned<RoundedBox>(look.up));
    button.setDownSkin(makeOwned<RoundedBox>(look.down));
    button.setLabelFactory(text({.font = FONT, .size = 16, .color = look.labelColor, .bold = true}));
    button.setPadding({.top = 6, .right = 14, .bottom = 6 + look.up.lip, .left = 14});
    button.setMinSize({46, 46});
}

} // namespace qm
