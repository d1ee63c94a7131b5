/*
 * A tap opens a modal pop-up with a list of the texts; a choice there closes it, changes the
 * button's label and reports the change. The label is itself the record of the selection, so no
 * index has to be kept in step with it.
 */
#include "engine/ui/controls/PickerList.h"

#include "engine/display/Stage.h"
#include "engine/ui/popups/PopUpManager.h"
#include "engine/ui/scrolling/List.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Padding PADDING{6, 32, 9, 14};
constexpr double POP_UP_WIDTH = 240;
constexpr double POP_UP_INSET = 4;
/// As a share of the stage's height; a longer list scrolls.
constexpr double TALLEST_LIST = 0.7;

} // namespace

PickerList::PickerList(std::vector<std::string> items, const std::string& selectedItem)
    : StockButton(selectedItem), _items(std::move(items)), _arrow(addChild(StockTheme::arrowIcon())) {
    setPadding(PADDING);
    listen(*this, Event::TRIGGERED, [this] { open(); });
}

void PickerList::open() {
    auto& panel = PopUpManager::show<LayoutGroup>(*stage(), PopUpManager::Mode::MODAL);
    _popUp = panel;
    panel.setBackgroundSkin(StockTheme::panelSkin());
    panel.setLayout(VerticalLayout{.padding = Padding::all(POP_UP_INSET)});
    listen(panel, PopUpManager::BACK_KEY, [this] { close(); });

    auto& list = panel.add<List>();
    list.setItems(_items, selectedItem());
    // The list's height is read from its content on the next line, so the content must be laid out
    // first. On a stage 1000 high the list gets at most 700.
    list.content().validate();
    list.setSize(POP_UP_WIDTH, std::min(list.content().height(), stage()->stageHeight() * TALLEST_LIST));
    listen(list.chosenSignal, [this](std::size_t index) { choose(_items[index]); });
}

void PickerList::close() {
    if (_popUp) {
        _popUp->dispose();
    }
}

void PickerList::choose(const std::string& item) {
    // The item lives in the button's own _items, so it outlasts the pop-up.
    close();
    if (item != selectedItem()) {
        setLabel(item);
        dispatchEventWith(Event::CHANGE);
    }
}

void PickerList::arranged() {
    _arrow.setPosition(actualWidth() - PADDING.right / 2, (actualHeight() + PADDING.top - PADDING.bottom) / 2);
}

} // namespace qm
