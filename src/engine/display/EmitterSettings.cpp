/*
 * Reads a particle document into EmitterSettings. A few small lambdas look up children of the root
 * by key and turn their attributes into numbers, points, varied numbers and colours, and one
 * return statement puts them together. An absent key or attribute reads as 0 and not as an error.
 */
#include "engine/display/EmitterSettings.h"

#include "base/math/Numbers.h"
#include "base/utils/GeometryUtils.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace qm {

using GeometryUtils::DEGREE;

namespace {

constexpr double GRAVITY_EMITTER = 0;
constexpr double BLEND_FACTOR_ONE = 1;
// In the order of VariedColor, whose indices are used to look up these names.
constexpr const char* CHANNELS[] = {"red", "green", "blue", "alpha"};

} // namespace

EmitterSettings EmitterSettings::parse(std::string_view xml) {
    pugi::xml_document document;
    const bool parsed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("particleEmitterConfig");
    // Looking up a missing child or attribute gives an empty handle in pugixml, whose as_double()
    // is 0.
    const auto number = [&](const char* key, const char* attribute = "value") {
        return root.child(key).attribute(attribute).as_double();
    };
    // The root has to be tested by itself: without one, the emitter type would read as 0 and pass
    // for a gravity emitter.
    if (!parsed || !root || number("emitterType") != GRAVITY_EMITTER) {
        throw std::runtime_error("Not the settings of a gravity emitter");
    }

    const auto point = [&](const char* key) { return Point{number(key, "x"), number(key, "y")}; };
    // The unit applies to the variance as well: an angle of 90 with a variance of 10, both in
    // degrees, becomes about 1.571 and 0.175 radians.
    const auto varied = [&](const char* key, const char* varianceKey, double unit = 1) {
        return Varied{number(key) * unit, number(varianceKey) * unit};
    };
    const auto color = [&](const char* key, const char* varianceKey) {
        VariedColor channels;
        // Value and variance are two elements with the same four attributes, paired here channel
        // by channel.
        for (std::size_t index = 0; index < channels.size(); ++index) {
            channels[index] = {number(key, CHANNELS[index]), number(varianceKey, CHANNELS[index])};
        }
        return channels;
    };

    // The format's keys are as uneven as they look.
    return {
        .maxParticles = toInt32(number("maxParticles")),
        .positionVariance = point("sourcePositionVariance"),
        .gravity = point("gravity"),
        .lifespan = varied("particleLifeSpan", "particleLifespanVariance"),
        .speed = varied("speed", "speedVariance"),
        .angle = varied("angle", "angleVariance", DEGREE),
        .radialAcceleration = varied("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = varied("tangentialAcceleration", "tangentialAccelVariance"),
        .startSize = varied("startParticleSize", "startParticleSizeVariance"),
        .finishSize = varied("finishParticleSize", "FinishParticleSizeVariance"),
        .startRotation = varied("rotationStart", "rotationStartVariance", DEGREE),
        .finishRotation = varied("rotationEnd", "rotationEndVariance", DEGREE),
        .startColor = color("startColor", "startColorVariance"),
        .finishColor = color("finishColor", "finishColorVariance"),
        .additive = number("blendFuncDestination") == BLEND_FACTOR_ONE,
    };
}

} // namespace qm
