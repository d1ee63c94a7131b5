/*
 * Draws the progress as a coloured track with a star at its right end. Setting the fill's width
 * moves the star along, and setting the bar's value also rewrites the percentage on the star.
 */
#include "screens/runner/play/GameProgress.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"
#include "screens/runner/results/SheriffStar.h"
#include "screens/runner/results/TrackImage.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

/// Measures as its track alone, so that the star may stand out.
class GameProgress::Fill final : public Sprite {
public:
    Fill()
        : _track(add<TrackImage>(TextureName::GAME_PROGRESS_TRACK_COLOR, 8, 8)),
          _star(add<SheriffStar>(Assets::getTexture(TextureName::SHERIFF_STAR))) {
        // The label is set and the star validated before its pivot is aligned, because the
        // alignment depends on the star's size.
        setPercent(0);
        _star.validate();
        _star.alignPivot();
    }

    void setPercent(int percent) { _star.setLabel(toText(percent) + "%"); }

    double width() const override { return _track.width(); }
    void setWidth(double width) override {
        _track.setWidth(width);
        _star.setPosition(width, height() / 2);
    }
    double height() const override { return _track.height(); }
    // The height is the track's own, so one set from outside is ignored.
    void setHeight(double) override {}

private:
    Image& _track;
    SheriffStar& _star;
};

GameProgress::GameProgress() {
    auto fill = makeOwned<Fill>();
    _fill = fill.get();
    setBackgroundSkin(makeOwned<TrackImage>(TextureName::GAME_PROGRESS_TRACK_BACKGROUND, 7, 13));
    setFillSkin(std::move(fill));
}

void GameProgress::setValue(double value) {
    ProgressBar::setValue(value);
    // A value of 0.5 shows as 50%.
    _fill->setPercent(toInt32(value * 100));
}

} // namespace qm
