/*
 * Builds a column of bar and captions once, in initialize(), and fills it in from the stored
 * values in draw(). The setters only store a value and raise the content flag, so several changes
 * can be shown by one draw.
 */
#include "widgets/preloader/Preloader.h"

#include "base/math/Numbers.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/theme/StockTheme.h"
#include "services/locale/Translate.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/Logo.h"
#include "widgets/preloader/PreloaderFill.h"

namespace qm {

namespace {

constexpr double GAP = 10;

TextRendererFactory caption(double size, Color color) {
    return StockTheme::text({.font = Fonts::AGENCY, .size = size, .color = color, .align = TextAlign::CENTER});
}

} // namespace

void Preloader::initialize() {
    setLayout(VerticalLayout{
        .gap = GAP, .horizontalAlign = HorizontalAlign::JUSTIFY, .verticalAlign = VerticalAlign::MIDDLE});

    // An empty group doubles the gap below the logo.
    add<LayoutGroup>();

    _bar = &add<ProgressBar>();
    _bar->setBackgroundSkin(PreloaderFill::makeTrack(TextureName::PRELOADER_TRACK_BACKGROUND));
    _bar->setFillSkin(makeOwned<PreloaderFill>());

    _percentLabel = &add<Label>("", caption(12, Colors::YELLOW));
    _titleLabel = &add<Label>("", caption(10, Colors::WHITE));
}

void Preloader::draw() {
    // Other flags, such as those for layout, leave the content as it is.
    if (!isInvalid(CONTENT_FLAG)) {
        return;
    }
    // The weak pointer turns null once the logo is disposed, so it can be made anew later. Index 0
    // puts it back above the empty group.
    if (_logoVisible && !_logo) {
        _logo = addChildAt(makeOwned<Logo>(), 0);
    } else if (!_logoVisible && _logo) {
        _logo->dispose();
    }
    _bar->setValue(_percent);
    _percentLabel->setText(_("${progress}%", {{"progress", toInt32(_percent * 100)}}));
    _titleLabel->setText(_title);
}

} // namespace qm
