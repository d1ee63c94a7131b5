#pragma once

#include "engine/ui/navigation/Screen.h"
#include "model/missions/MissionItemVO.h"

#include <deque>
#include <memory>

namespace qm {

class Button;
class ImageLoader;
class MissionVO;
class SpeechBubble;

/// A character who stands in front of a landscape and speaks in a bubble, one page for each press of the button.
///
/// After the last page the screen asks for `nextScreenName()` if its mission has an item left, and otherwise sends
/// `completeSignal`. It shows the story once it has a mission; a subclass that has none calls `tell` itself.
class MissionCharacterScreenBase : public Screen {
public:
    static constexpr std::string_view DATA_FLAG = "data";

    const std::shared_ptr<MissionVO>& mission() const { return _mission; }
    void setMission(std::shared_ptr<MissionVO> mission);
    const std::optional<MissionItemVO>& item() const { return _item; }
    void setItem(std::optional<MissionItemVO> item);

    Signal<> completeSignal;

protected:
    /// The pages, as translated HTML.
    virtual std::vector<std::string> getMessagesToShow() const = 0;
    /// Whether the last page offers to start instead of to continue.
    virtual bool useStartButton() const { return false; }
    virtual std::string_view nextScreenName() const;
    /// What the button says on the last page, translated.
    virtual std::string lastPageLabel() const;

    /// Shows the pictures of these names, and the first page.
    void tell(std::string_view background, std::string_view character);

    void initialize() override;
    void draw() override;
    void arranged() override;

private:
    bool hasItemLeft() const;
    void showNextMessage();
    void updateContinueButton();
    void continueButton_triggeredHandler();

    std::shared_ptr<MissionVO> _mission;
    std::optional<MissionItemVO> _item;
    /// The pages after the one that is shown.
    std::deque<std::string> _messagesToShow;

    ImageLoader* _background = nullptr;
    ImageLoader* _character = nullptr;
    SpeechBubble* _speechBubble = nullptr;
    Button* _continueButton = nullptr;
};

} // namespace qm
