/*
 * Feeds location fixes to the map on the screen, and stores what the screen creates. A new map is
 * named, added to the service, written to disk and then the screen closes.
 */
#include "screens/debug/maps/NewMapScreenMediator.h"

#include "base/files/FileUtils.h"
#include "base/log/Attempt.h"
#include "engine/gpu/BitmapCodec.h"
#include "model/map/MapVO.h"
#include "model/map/user/MapFileSignals.h"
#include "model/map/user/MapFiles.h"
#include "model/map/user/MapsService.h"
#include "screens/debug/maps/MapView.h"
#include "services/locale/Translate.h"

namespace qm {

void NewMapScreenMediator::initialize() {
    _location.start(
        *this, [this](const GeoLocationUpdateData& fix) { view().map().setUserLocation(fix.longitude, fix.latitude); });
    listen(view().createMapSignal,
           [this](const std::shared_ptr<MapVO>& map, const Bitmap& picture) { view_createMapHandler(map, picture); });
    view().setCompassGameSettingsVO(_settings);
}

void NewMapScreenMediator::view_createMapHandler(const std::shared_ptr<MapVO>& map, const Bitmap& picture) {
    // The name comes first, because both the picture's URL and its file path are built from it.
    map->name = _mapsService.getNextName(_("Map"));
    map->imageURL = MapFiles::pictureURL(_mapsDir, map->name);
    _mapsService.addMap(map);
    // A map that the disk does not take lasts until the app ends.
    attempt("The map can't be saved", [&] {
        // The picture is written before the record is sent for saving, so an exception here leaves
        // no saved record without its picture.
        FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(picture, BitmapCodec::Compression::FAST),
                                        MapFiles::picture(_mapsDir, map->name));
        _saveMapSignal.send(map);
    });
    view().goBack();
}

} // namespace qm
