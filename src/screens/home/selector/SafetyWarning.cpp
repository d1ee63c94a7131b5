/*
 * Builds the common parts of a safety notice: addHeading() sets up the column and must come first,
 * and addPicture() then appends the image where the caller wants it.
 */
#include "screens/home/selector/SafetyWarning.h"

#include "engine/ui/controls/ImageLoader.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

void SafetyWarning::addHeading(const std::string& text, std::string_view pictureName) {
    // The picture's width becomes the notice's width, and COLUMN takes 80 percent of that: a
    // texture 300 wide gives text 240 wide.
    setWidth(Assets::getTexture(pictureName).width());
    setLayout(VerticalLayout{.gap = 15, .horizontalAlign = HorizontalAlign::CENTER});

    auto& title = place<SubaccuzLabel>(COLUMN, 22, TextAlign::CENTER);
    title.setWordWrap(true);
    title.setText(_("Attention"));

    auto& body = place<DistanceFieldBitmapLabel>(COLUMN, Fonts::AGENCY_FB, 17, TextAlign::CENTER);
    body.setWordWrap(true);
    body.setText(text);
}

void SafetyWarning::addPicture(std::string_view pictureName) {
    place<ImageLoader>(COLUMN, Assets::getTexture(pictureName));
}

} // namespace qm
