#include "widgets/buttons/MissionSelectorScreenButton.h"

#include "engine/display/Image.h"
#include "services/assets/Assets.h"
#include "widgets/Fonts.h"
#include "widgets/labels/BitmapLabel.h"

namespace qm {
namespace {

constexpr Rectangle SCALE_9_GRID{50, 28, 3, 3};
constexpr Extent MIN_SIZE{50, 59};
/// The label sits on the button's face, above its lip and between its studs.
constexpr Padding PADDING{.right = 18, .bottom = 5, .left = 18};
/// The font's field is kept shorter than this, or the letters' outlines would merge into a slab.
constexpr double OUTLINE_WIDTH = 6;

Owned<Image> makeFace(std::string_view textureName) {
    auto face = makeOwned<Image>(Assets::getTexture(textureName));
    face->setScale9Grid(SCALE_9_GRID);
    return face;
}

/// The grey face, with a padlock astride the middle of its top edge.
class MissionSelectorScreenButton_LockedSkin final : public Sprite {
public:
    MissionSelectorScreenButton_LockedSkin()
        : _face(addChild(makeFace(TextureName::HOME_SCREEN_BUTTON_GREY))),
          _padlock(add<Image>(Assets::getTexture(TextureName::HOME_SCREEN_BUTTON_LOCK))) {
        _padlock.alignPivot();
    }

    Rectangle localBounds() const override { return _face.bounds(); }
    void setHeight(double height) override { _face.setHeight(height); }
    void setWidth(double width) override {
        _face.setWidth(width);
        _padlock.setX(width / 2);
    }

private:
    Image& _face;
    Image& _padlock;
};

} // namespace

MissionSelectorScreenButton::MissionSelectorScreenButton(std::string_view textureName, Color outlineColor)
    : _textureName(textureName), _outlineColor(outlineColor) {
    setMinSize(MIN_SIZE);
    setPadding(PADDING);
}

void MissionSelectorScreenButton::draw() {
    if (isInvalid(LOCKED_FLAG)) {
        if (_locked) {
            setDefaultSkin(makeOwned<MissionSelectorScreenButton_LockedSkin>());
        } else {
            setDefaultSkin(makeFace(_textureName));
        }
    }
    if (isInvalid(LOCKED_FLAG) || isInvalid(TEXT_STYLE_FLAG)) {
        setLabelFactory(bitmapTextFactory(
            {.font = Fonts::LEAGUE_GOTHIC_REGULAR, .size = 30, .letterSpacing = 1.5},
            {.outline = {{.width = OUTLINE_WIDTH, .color = _locked ? Colors::GRAY : _outlineColor}}}));
    }
}

} // namespace qm
