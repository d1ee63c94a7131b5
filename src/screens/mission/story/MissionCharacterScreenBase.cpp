/*
 * Runs a monologue page by page. Setting a mission marks the data invalid, the next draw turns the
 * mission into texture names, and `tell` then fetches the pages from the subclass and shows the
 * first. Each press of the button takes one page off the queue; once the queue is empty, a press
 * dispatches the next screen's name or sends `completeSignal`. `initialize` has to run before
 * `tell`, because it creates the children that `tell` fills.
 */
#include "screens/mission/story/MissionCharacterScreenBase.h"

#include "base/text/Utf8.h"
#include "engine/ui/controls/ImageLoader.h"
#include "model/missions/MissionVO.h"
#include "screens/mission/MissionSubScreenName.h"
#include "screens/mission/story/SpeechBubble.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/QMButton.h"
#include "widgets/labels/BitmapLabel.h"

namespace qm {
namespace {

/// How far the landscape reaches beyond each edge.
constexpr double BACKGROUND_BLEED = 50;
constexpr double PIRATE_OFFSET = -50;
constexpr double BUTTON_WIDTH = 100;
constexpr DistanceFieldStyle::Shadow BUTTON_SHADOW{.offset = {0, 2}, .alpha = 0.4};
/// On a narrow phone the label lies over the character.
constexpr DistanceFieldStyle::Outline BUTTON_OUTLINE{.width = 2, .color = Colors::INK};

} // namespace

void MissionCharacterScreenBase::setMission(std::shared_ptr<MissionVO> mission) {
    _mission = std::move(mission);
    invalidate(DATA_FLAG);
}

void MissionCharacterScreenBase::setItem(std::optional<MissionItemVO> item) {
    _item = std::move(item);
    // This also makes `draw` call `tell` again, which starts the pages over from the first.
    invalidate(DATA_FLAG);
}

std::string_view MissionCharacterScreenBase::nextScreenName() const {
    return MissionSubScreenName::COMPASS;
}

std::string MissionCharacterScreenBase::lastPageLabel() const {
    // Without a mission this is the case too, so such a screen says "Finish" unless its subclass
    // overrides the label.
    if (!hasItemLeft()) {
        return _("Finish");
    }
    return useStartButton() ? _("Start") : _("Continue");
}

void MissionCharacterScreenBase::tell(std::string_view background, std::string_view character) {
    // With no mission the character is treated like any but the pirate: centred, with the arrow
    // turned to the right.
    const bool isPirate = _mission && _mission->id == MissionId::PIRATE;
    _background->setSource(Assets::getTexture(background));
    _character->setSource(Assets::getTexture(character));
    _character->setLayoutData({.bottom = 0, .horizontalCenter = isPirate ? PIRATE_OFFSET : 0, .percentHeight = 50});
    _speechBubble->setArrowPointsToRight(!isPirate);

    const std::vector<std::string> messages = getMessagesToShow();
    // Replaces the whole queue, so pages left from an earlier call are dropped.
    _messagesToShow.assign(messages.begin(), messages.end());
    showNextMessage();
}

void MissionCharacterScreenBase::initialize() {
    // In a transition the screen fades as one picture.
    setFilter({.flatten = true});

    _background = &place<ImageLoader>(
        {.top = -BACKGROUND_BLEED, .right = -BACKGROUND_BLEED, .bottom = -BACKGROUND_BLEED, .left = -BACKGROUND_BLEED});
    _background->setFit(ImageLoader::Fit::NO_BORDER);
    _background->setAlign(HorizontalAlign::CENTER, VerticalAlign::BOTTOM);
    _character = &add<ImageLoader>();
    _speechBubble = &add<SpeechBubble>();

    _continueButton = &place<QMButton>({.right = 20, .bottom = 20});
    _continueButton->setWidth(BUTTON_WIDTH);
    _continueButton->setLabelFactory(bitmapTextFactory({.font = Fonts::SUBACCUZ_REGULAR, .size = 20},
                                                       {.shadow = BUTTON_SHADOW, .outline = BUTTON_OUTLINE}));
    listen(*_continueButton, Event::TRIGGERED, [this] { continueButton_triggeredHandler(); });
}

void MissionCharacterScreenBase::draw() {
    if (isInvalid(DATA_FLAG) && _mission) {
        tell(TextureName::getMission(_mission->id, TextureName::MISSION_INTRO_BACKGROUND),
             TextureName::getMission(_mission->id, TextureName::MISSION_CHARACTER));
    }
}

void MissionCharacterScreenBase::arranged() {
    // Puts the bubble's lower edge at the character's top: with the character at y 300 and a
    // bubble 120 high, the bubble starts at 180.
    _speechBubble->setPosition((actualWidth() - _speechBubble->width()) / 2, _character->y() - _speechBubble->height());
}

bool MissionCharacterScreenBase::hasItemLeft() const {
    return _mission && _mission->getNextNotCollectedItem();
}

void MissionCharacterScreenBase::showNextMessage() {
    // With no pages at all the bubble keeps its text, and the button goes straight to the last
    // page's label.
    if (!_messagesToShow.empty()) {
        _speechBubble->setText(_messagesToShow.front());
        _messagesToShow.pop_front();
    }
    updateContinueButton();
    // The new text changes the bubble's height, from which `arranged` works out its position.
    invalidate(LAYOUT_FLAG);
}

void MissionCharacterScreenBase::updateContinueButton() {
    // The queue holds only the pages still to come, so empty means that the last one is showing.
    // Of three pages, the first two say "Continue" and the third has `lastPageLabel()`.
    _continueButton->setLabel(Utf8::toUpperCase(_messagesToShow.empty() ? lastPageLabel() : _("Continue")));
}

void MissionCharacterScreenBase::continueButton_triggeredHandler() {
    if (!_messagesToShow.empty()) {
        showNextMessage();
    } else if (hasItemLeft()) {
        dispatchEventWith(nextScreenName());
    } else {
        completeSignal.dispatch();
    }
}

} // namespace qm
