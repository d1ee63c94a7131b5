#pragma once

#include "base/graphics/Bitmap.h"
#include "screens/runner/play/PlayDisplay.h"

namespace qm {

class Button;
class ScoreTally;

/// The results of a game, over the dimmed world: the tally of the score, then the record and what to do next. A tap
/// anywhere skips the tally.
class ResultsPanel final : public LayoutGroup {
public:
    ResultsPanel(const GameStatisticsVO& game, bool isNewRecord, PlayDisplay::Scores scores);

    /// Call it once the panel has its size. The caught star's bounds are in the panel's coordinates.
    void start(const Rectangle& caughtStar);
    /// Share becomes Continue.
    void showContinueButton();
    /// The picture to share: the logo in place of the bars, and the mission's name under the star. It is cut from the
    /// whole stage, so whatever else should not be in it must be hidden meanwhile.
    Bitmap takeScorePicture(const std::string& missionName);

    /// The tally has ended, and the buttons show.
    Signal<> completeSignal;
    Signal<> shareSignal;
    Signal<> continueSignal;
    Signal<> replaySignal;

private:
    void showCaption(const std::string& text);
    void showNewRecord();
    void addButtons();
    void tally_completeHandler();

    const bool _isNewRecord;
    DisplayObject* _shade;
    ScoreTally& _tally;
    HelsinkiLabel& _recordLabel;
    LayoutGroup* _buttons = nullptr;
    Button* _blueButton = nullptr;
    Subscription _skipping;
    Subscription _blueAction;
};

} // namespace qm
