/*
 * Requests the hotspot list and turns its entries into checkpoints with grid positions. The list
 * is built aside and assigned last, so an entry that throws leaves the model's earlier checkpoints
 * in place.
 */
#include "model/map/loading/LoadMapCheckPointsCommand.h"

#include "base/log/Log.h"
#include "model/map/MapModel.h"
#include "model/map/loading/LoadMapCheckPointsRequest.h"

namespace qm {

namespace {

constexpr int TIMEOUT_MILLISECONDS = 2000;

} // namespace

void LoadMapCheckPointsCommand::execute() {
    log("Loading checkpoints");
    loadRequest(std::make_shared<LoadMapCheckPointsRequest>(), "data/hotspots.json", TIMEOUT_MILLISECONDS);
}

void LoadMapCheckPointsCommand::requestComplete(const Value& data) {
    std::vector<MapCheckPointVO> checkPoints;
    for (const Value& entry : data.at("hotspots").get_ref<const Value::array_t&>()) {
        MapCheckPointVO checkPoint;
        checkPoint.fromNode(entry.at("hotspot"));
        // The map has to be in the model by now; without one, the checkpoint is still kept, but
        // its `x` and `y` stay 0.
        if (_mapModel.map) {
            const Point position =
                _mapModel.map->calculatePositionFromGeoCoordinates(checkPoint.lon, checkPoint.lat, false);
            checkPoint.x = toInt32(position.x);
            checkPoint.y = toInt32(position.y);
        }
        if (checkPoint.gameId == MissionId::UNDEFINED) {
            checkPoints.push_back(checkPoint);
        }
    }
    _mapModel.checkPoints = std::move(checkPoints);
}

} // namespace qm
