/*
 * Makes the picture in a chain of steps, each started by the one before: open the satellite map,
 * wait, fit it to the area, wait for the move and the imagery, take the snapshot, close the map,
 * ask for permission, write the file. The object has to live until the last of them.
 */
#include "screens/debug/maps/MapPictureExport.h"

#include "base/files/FileUtils.h"
#include "base/loop/RunLoop.h"
#include "device/ISystem.h"
#include "engine/gpu/BitmapCodec.h"
#include "model/map/MapVO.h"

namespace qm {
namespace {

constexpr double MAGNIFICATION = 3;
// The system does not say when its imagery has arrived, so it gets ample time.
constexpr double OPENING_MILLISECONDS = 10'000;
constexpr double IMAGERY_MILLISECONDS = 60'000;

} // namespace

MapPictureExport::MapPictureExport(ISatelliteMap& satelliteMap, ISystem& system, const MapVO& map)
    : _satelliteMap(satelliteMap), _system(system) {
    // A map of 400 by 300 gets a satellite view of 1200 by 900.
    _satelliteMap.create({0, 0, map.width * MAGNIFICATION, map.height * MAGNIFICATION});
    const GeoBounds area{{map.topLeftLat, map.topLeftLon}, {map.bottomRightLat, map.bottomRightLon}};
    RunLoop::current().after(*this, OPENING_MILLISECONDS, [this, area] {
        // Not before now, or a nudge of the finger would be taken for this move.
        _satelliteMap.moveCompleted.addOnce(*this, [this] { satelliteMap_moveCompletedHandler(); });
        _satelliteMap.fitBounds(area);
    });
}

void MapPictureExport::satelliteMap_moveCompletedHandler() {
    RunLoop::current().after(*this, IMAGERY_MILLISECONDS, [this] {
        _satelliteMap.snapshotReady.addOnce(
            *this, [this](const Bitmap& picture) { satelliteMap_snapshotReadyHandler(picture); });
        _satelliteMap.requestSnapshot();
    });
}

void MapPictureExport::satelliteMap_snapshotReadyHandler(const Bitmap& picture) {
    // The picture is captured by copy, because the answer may come after this call has returned.
    // If permission is refused, nothing is written.
    auto write = guard([this, picture](bool granted) {
        if (granted) {
            FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(picture),
                                            _system.directories().documents / "map.png");
        }
    });
    closeMap();
    _system.requestDocumentsPermission(std::move(write));
}

// Called after the snapshot and again on disposal; the exchange lets only the first call destroy
// the map.
void MapPictureExport::closeMap() {
    if (std::exchange(_mapIsOpen, false)) {
        _satelliteMap.destroy();
    }
}

} // namespace qm
