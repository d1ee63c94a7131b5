/*
 * Builds a panel with an optional title, an optional message and a button for each choice, and
 * shows it as a modal pop-up. Taps on buttons and the back key both end in `choose`, which closes
 * the box and then runs the callback. Without choices the panel itself acts as the button.
 */
#include "engine/ui/popups/StockAlert.h"

#include "engine/display/Stage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/TapToTrigger.h"
#include "engine/ui/popups/PopUpManager.h"
#include "engine/ui/theme/StockButton.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double WIDEST = 312;
constexpr double STAGE_MARGIN = 20;
constexpr double GAP = 12;
constexpr Padding PADDING{24, 22, 20, 22};
/// Two buttons share a row only when both labels are this short.
constexpr std::size_t LONGEST_SHARED_LABEL = 12;

} // namespace

StockAlert& StockAlert::show(Stage& stage, std::string message, std::string title, std::vector<Choice> choices) {
    return PopUpManager::show<StockAlert>(stage, PopUpManager::Mode::MODAL, std::move(message), std::move(title),
                                          std::move(choices));
}

StockAlert::StockAlert(std::string message, std::string title, std::vector<Choice> choices)
    : _message(std::move(message)), _title(std::move(title)), _choices(std::move(choices)) {}

void StockAlert::initialize() {
    // A stage 320 wide gives a box of 280, one 400 wide gives the full 312. The stage must be
    // known by now, which is why this is not done in the constructor.
    setWidth(std::min(WIDEST, stage()->stageWidth() - 2 * STAGE_MARGIN));
    setLayout(VerticalLayout{.gap = GAP, .horizontalAlign = HorizontalAlign::JUSTIFY, .padding = PADDING});
    setBackgroundSkin(StockTheme::panelSkin());
    if (!_title.empty()) {
        add<Label>(_title, StockTheme::text(StockTheme::headingFormat(TextAlign::CENTER))).setWordWrap(true);
    }
    if (!_message.empty()) {
        add<Label>(_message, StockTheme::text(StockTheme::bodyFormat(TextAlign::CENTER))).setWordWrap(true);
    }
    if (_choices.empty()) {
        triggerOnTap(*this);
        listen(*this, Event::TRIGGERED, [this] { dispose(); });
    } else {
        addButtons();
    }
    listen(*this, PopUpManager::BACK_KEY, [this] { backKeyHandler(); });
}

void StockAlert::addButtons() {
    // The size counts bytes, not letters, so a label with accented UTF-8 letters reaches the limit
    // sooner. Exactly 12 still counts as short.
    const auto isShort = [](const Choice& choice) { return choice.label.size() <= LONGEST_SHARED_LABEL; };
    const Padding padding{.top = GAP / 2};
    auto& buttons = add<LayoutGroup>();
    if (_choices.size() <= 2 && std::all_of(_choices.begin(), _choices.end(), isShort)) {
        buttons.setLayout(HorizontalLayout{.gap = GAP, .padding = padding});
    } else {
        buttons.setLayout(VerticalLayout{.gap = GAP, .padding = padding});
    }
    for (const Choice& choice : _choices) {
        const auto tone = choice.cancels ? StockTheme::Tone::PLAIN : StockTheme::Tone::ACCENT;
        auto& button = buttons.place<StockButton>({.percentWidth = 100}, choice.label, tone);
        // Holding a reference is possible because `_choices` does not change after construction.
        listen(button, Event::TRIGGERED, [this, &choice] { choose(choice); });
    }
}

void StockAlert::choose(const Choice& choice) {
    dispose();
    if (choice.triggered) {
        choice.triggered();
    }
}

void StockAlert::backKeyHandler() {
    // A single choice matches whether it cancels or not. Among several, the first cancelling one
    // answers.
    const auto answer = std::find_if(_choices.begin(), _choices.end(),
                                     [this](const Choice& choice) { return choice.cancels || _choices.size() == 1; });
    // The empty `Choice` has no callback, so `choose` only closes the box. This also covers a box
    // without choices.
    choose(answer == _choices.end() ? Choice{} : *answer);
}

} // namespace qm
