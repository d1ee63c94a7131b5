#pragma once

#include "base/graphics/Bitmap.h"
#include "screens/debug/ToolScreen.h"

namespace qm {

class CompassGameSettingsVO;
class MapView;
class MapVO;

/// Lets a tester frame an area on the satellite map, and makes an empty map of what is in view.
class NewMapScreen final : public ToolScreen {
public:
    NewMapScreen();

    MapView& map() const { return _map; }
    /// Gives a new map its scale. The record must outlive the screen.
    void setCompassGameSettingsVO(const CompassGameSettingsVO& settings) { _settings = &settings; }

    /// Carries the new map, still without a name, and its picture.
    Signal<std::shared_ptr<MapVO>, const Bitmap&> createMapSignal;

private:
    void createButton_triggeredHandler();

    MapView& _map;
    const CompassGameSettingsVO* _settings = nullptr;
    Subscription _snapshot;
};

} // namespace qm
