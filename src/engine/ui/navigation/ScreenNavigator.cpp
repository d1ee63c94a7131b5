#include "engine/ui/navigation/ScreenNavigator.h"

namespace qm {

void ScreenNavigator::addScreen(std::string_view id, Item item) {
    _items.add(id, std::move(item));
}

void ScreenNavigator::showScreen(std::string_view id, const ScreenTransition& transition) {
    _items.at(id); // refuses an unknown id while the present screen is still whole
    switchTo(id, transition);
}

Owned<Screen> ScreenNavigator::createScreen(const std::string& id) {
    const Item& item = _items.at(id);
    Owned<Screen> screen = item.create();
    for (const std::string_view target : item.showEvents) {
        answer(*screen, target, [this, target] { showScreen(target); });
    }
    return screen;
}

} // namespace qm
