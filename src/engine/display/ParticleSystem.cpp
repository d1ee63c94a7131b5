/*
 * Simulates particles on the CPU and draws each as a textured quad. On each tick advanceTime moves
 * the living particles, emits new ones, removes the expired ones and, once emission is over and
 * none are left, stops and reports completion. A particle draws its random values once, at birth;
 * size, rotation and colour then follow from its age alone when it is rendered.
 */
#include "engine/display/ParticleSystem.h"

#include "base/loop/RunLoop.h"
#include "engine/gpu/Renderer.h"

namespace qm {

namespace {

constexpr double MIN_SIZE = 0.1;
/// Keeps the direction from the origin defined for a particle that has not left it.
constexpr double MIN_DISTANCE = 0.01;

// Spreads evenly around the value: a value of 10 with a variance of 2 gives 8, 10 or 12 for random
// numbers of 0, 0.5 and 1.
double draw(EmitterSettings::Varied varied) {
    return varied.value + varied.variance * (2 * RunLoop::current().random() - 1);
}

} // namespace

ParticleSystem::ParticleSystem(const EmitterSettings& settings, Texture texture)
    : _settings(settings), _texture(std::move(texture)) {
    setBlendMode(settings.additive ? BlendMode::ADD : BlendMode::NORMAL);
}

ParticleSystem::ParticleSystem(std::string_view xml, Texture texture)
    : ParticleSystem(EmitterSettings::parse(xml), std::move(texture)) {}

void ParticleSystem::start(double seconds) {
    // A negative maximum would become a huge size here. Since emit keeps to the maximum, the
    // vector need not grow later.
    _particles.reserve(std::max(_settings.maxParticles, 0));
    _running = true;
    _emissionLeft = seconds;
}

void ParticleSystem::advanceTime(double seconds) {
    if (!_running) {
        return;
    }
    // Runs before emission, because emit already advances newborns by their own share of the tick.
    for (Particle& particle : _particles) {
        particle.advance(seconds, _settings.gravity);
    }
    if (_emissionLeft > 0) {
        emit(std::min(seconds, _emissionLeft));
        _emissionLeft -= seconds;
    }
    // A particle whose drawn lifespan is zero or negative goes here too, so render can divide by
    // the lifespan.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    requireRedraw();

    if (!(_emissionLeft > 0) && _particles.empty()) {
        // Cleared before the event, so that a handler may call start again.
        _running = false;
        dispatchEventWith(Event::COMPLETE);
    }
}

void ParticleSystem::emit(double seconds) {
    // Spacing births this way keeps about the maximum alive: a lifespan of 2 seconds and 100
    // particles give one every 0.02 seconds. An interval of zero would keep the loop below from
    // ending; the test also turns away negative values and NaN.
    const double interval = _settings.lifespan.value / _settings.maxParticles;
    if (!(interval > 0)) {
        return;
    }
    // With an interval of 0.02 and no backlog, a tick of 0.05 bears two particles, aged 0.03 and
    // 0.01, and carries 0.01 over. A birth that finds no room is skipped, not postponed.
    for (_backlog += seconds; _backlog >= interval;) {
        _backlog -= interval;
        if (numParticles() < _settings.maxParticles) {
            // Each is born at its own moment within the tick, or a fast emitter would send out rings.
            _particles.emplace_back(makeParticle()).advance(_backlog, _settings.gravity);
        }
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    const EmitterSettings& settings = _settings;
    const double angle = draw(settings.angle);
    Particle particle{
        .origin = _emitterPosition,
        .position = {draw({_emitterPosition.x, settings.positionVariance.x}),
                     draw({_emitterPosition.y, settings.positionVariance.y})},
        .velocity = Point{std::cos(angle), std::sin(angle)} * draw(settings.speed),
        .radialAcceleration = draw(settings.radialAcceleration),
        .tangentialAcceleration = draw(settings.tangentialAcceleration),
        .age = 0,
        .lifespan = draw(settings.lifespan),
        .size = {std::max(draw(settings.startSize), MIN_SIZE), std::max(draw(settings.finishSize), MIN_SIZE)},
        .rotation = {draw(settings.startRotation), draw(settings.finishRotation)},
        .color = {},
    };
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel) {
        particle.color[channel] = {draw(settings.startColor[channel]), draw(settings.finishColor[channel])};
    }
    return particle;
}

void ParticleSystem::Particle::advance(double seconds, Point gravity) {
    // For an offset of (3, 4) the radial direction is (0.6, 0.8) and the tangential one (-0.8,
    // 0.6). The origin is the emitter's place at birth, so moving the emitter later does not shift
    // the pull.
    const Point away = position - origin;
    const Point radial = away / std::max(std::sqrt(away.x * away.x + away.y * away.y), MIN_DISTANCE);
    const Point tangential{-radial.y, radial.x};
    velocity = velocity + (gravity + radial * radialAcceleration + tangential * tangentialAcceleration) * seconds;
    position = position + velocity * seconds;
    age += seconds;
}

void ParticleSystem::render(Renderer& renderer) {
    const Matrix outer = renderer.state.matrix;
    const double aspect = _texture.height() / _texture.width();
    for (const Particle& particle : _particles) {
        const double ratio = particle.age / particle.lifespan;
        // Variance can push a channel outside 0 to 1.
        const auto channel = [&](int index) {
            return static_cast<float>(std::clamp(particle.color[index].at(ratio), 0.0, 1.0));
        };
        const double rotation = particle.rotation.at(ratio);
        // The quad is one unit wide and centred, so this axis both turns and scales it: a 64 by 32
        // texture at size 20 covers 20 by 10.
        const Point axis = Point{std::cos(rotation), std::sin(rotation)} * particle.size.at(ratio);
        renderer.state.matrix =
            Matrix{axis.x, axis.y, -axis.y, axis.x, particle.position.x, particle.position.y}.then(outer);
        _texture.draw(renderer, {-0.5, -aspect / 2, 1, aspect},
                      {.color = {channel(0), channel(1), channel(2), channel(3)}});
    }
    renderer.state.matrix = outer;
}

} // namespace qm
