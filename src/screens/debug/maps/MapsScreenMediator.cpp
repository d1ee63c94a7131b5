/*
 * Fills the list with the user's maps in dictionary order and leads on to the next screen, either
 * for a new map or for the chosen one.
 */
#include "screens/debug/maps/MapsScreenMediator.h"

#include "base/text/Utf8.h"
#include "model/map/IMapProxy.h"
#include "model/map/MapModel.h"
#include "model/map/user/MapsService.h"
#include "screens/home/HomeScreenSubScreenName.h"

#include <algorithm>

namespace qm {
namespace {

/// In a dictionary, case and accents only decide between words that are otherwise the same.
std::pair<std::u32string, std::string> dictionaryKey(const std::string& name) {
    // The two strings run in parallel: a letter added to one needs its partner at the same index
    // in the other.
    constexpr std::u32string_view ACCENTED = U"ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŸ";
    constexpr std::u32string_view PLAIN = U"AAACEEEEIIOOUUUY";
    std::u32string letters = Utf8::decode(Utf8::toUpperCase(name));
    for (char32_t& letter : letters) {
        if (const std::size_t index = ACCENTED.find(letter); index != ACCENTED.npos) {
            letter = PLAIN[index];
        }
    }
    // "Élan" and "elan" both give ELAN, so the names themselves decide, and "elan" comes first by
    // its bytes.
    return {letters, name};
}

} // namespace

void MapsScreenMediator::initialize() {
    MapList::Maps maps = _mapsService.getAllMaps();
    std::sort(maps.begin(), maps.end(),
              [](const auto& one, const auto& other) { return dictionaryKey(one->name) < dictionaryKey(other->name); });
    view().setMaps(maps);

    listen(view().addNewMapSignal, [this] { view().dispatchEventWith(HomeScreenSubScreenName::NEW_MAP); });
    listen(view().openMapDetailsSignal, [this](const std::shared_ptr<MapVO>& map) { view_openMapDetailsHandler(map); });
}

void MapsScreenMediator::view_openMapDetailsHandler(const std::shared_ptr<MapVO>& map) {
    // Model and grid are set before the event, since the map's screen takes its map from the model
    // when its mediator is constructed.
    _mapModel.map = map;
    _mapProxy.setGrid(map->map);
    view().dispatchEventWith(HomeScreenSubScreenName::MAP);
}

} // namespace qm
