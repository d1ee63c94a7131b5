/*
 * Reads the packaged park's bounds and starting place from the app's JSON files, and moves
 * positions over the ground by direction and distance.
 */
#include "hosts/desktop/phone/PackagedPark.h"

#include "base/files/FileUtils.h"
#include "base/utils/GeometryUtils.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>

namespace qm {

PackagedPark PackagedPark::read(const std::filesystem::path& applicationDirectory) {
    const Value node = FileUtils::readJSONFromFile(applicationDirectory / "data/map.json");
    // The value is itself JSON kept as a string, so it needs a second parse, as does "geofield"
    // below.
    const Value map = Json::parse(node.at("field_json").at("und").at(0).at("value").get<std::string>());
    const Value hotspots = FileUtils::readJSONFromFile(applicationDirectory / "data/hotspots.json");
    const Value& hotspot = hotspots.at("hotspots").at(0).at("hotspot");
    const Value place = Json::parse(hotspot.at("geofield").get<std::string>()).at("coordinates");
    // The coordinates hold longitude first, so latitude is at index 1.
    return {
        .bounds = {{map.at("topLeftLat"), map.at("topLeftLon")}, {map.at("bottomRightLat"), map.at("bottomRightLon")}},
        .start = {.latitude = place.at(1), .longitude = place.at(0)},
        .picture = applicationDirectory / "debug/map.png"};
}

// Treats the ground as flat, which suits short steps. Going 111.32 metres north adds 0.001 degrees
// of latitude; going as far east at latitude 60 adds 0.002 of longitude, since the cosine there is
// 0.5.
GeoPosition walked(GeoPosition from, double direction, double metres) {
    constexpr double METRES_PER_DEGREE = 111'320;
    const double degrees = metres / METRES_PER_DEGREE;
    const double bearing = GeometryUtils::degreesToRadians(direction);
    return {from.latitude + degrees * std::cos(bearing),
            from.longitude + degrees * std::sin(bearing) / std::cos(GeometryUtils::degreesToRadians(from.latitude))};
}

} // namespace qm
