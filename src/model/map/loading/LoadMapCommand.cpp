#include "model/map/loading/LoadMapCommand.h"

#include "base/log/Log.h"
#include "base/value/Json.h"
#include "model/map/IMapProxy.h"
#include "model/map/MapModel.h"
#include "model/map/loading/LoadMapRequest.h"
#include "services/config/ConfigVO.h"

namespace qm {

namespace {

constexpr int TIMEOUT_MILLISECONDS = 3000;

} // namespace

void LoadMapCommand::execute() {
    log("Loading map");
    loadRequest(std::make_shared<LoadMapRequest>(), "data/map.json", TIMEOUT_MILLISECONDS);
}

void LoadMapCommand::requestComplete(const Value& data) {
    const auto park = std::make_shared<MapVO>();
    park->fromObject(Json::parse(data.at("field_json").at("und").at(0).at("value").get_ref<const std::string&>()));
    // Any JSON at all reads as a map of some sort. One without tiles or without an area would lock every mission.
    if (park->map.tileCount() == 0 || !park->containsGeoCoordinates(park->topLeftLon, park->topLeftLat)) {
        throw std::runtime_error("The park map has no size or no corners");
    }
    park->imageURL = _config.mapImageURL;

    _mapModel.map = park;
    _mapProxy.setGrid(park->map);
}

} // namespace qm
