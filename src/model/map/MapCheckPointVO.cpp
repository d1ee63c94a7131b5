/*
 * Binds the position fields to record keys, and fills a checkpoint from a server node whose
 * position is JSON text inside the JSON.
 */
#include "model/map/MapCheckPointVO.h"

#include "base/value/Conversions.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>

namespace qm {

MapCheckPointVO::MapCheckPointVO() {
    addSharedProperty("lon", &MapCheckPointVO::lon);
    addSharedProperty("lat", &MapCheckPointVO::lat);
    addSharedProperty("x", &MapCheckPointVO::x);
    addSharedProperty("y", &MapCheckPointVO::y);
}

void MapCheckPointVO::fromNode(const Value& node) {
    // A GeoJSON point, wrapped in a text.
    const Value coordinates = Json::parse(textOf(node.at("geofield"))).at("coordinates");
    // GeoJSON puts longitude before latitude: [37.5, 55.25] gives a `lon` of 37.5 and a `lat` of
    // 55.25.
    lon = numberOf(coordinates.at(0));
    lat = numberOf(coordinates.at(1));
    nodeId = intOf(member(node, "nid"));
    gameId = MissionId::fromServerValue(intOf(member(node, "section")));
}

} // namespace qm
