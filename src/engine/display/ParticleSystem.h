#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/EmitterSettings.h"
#include "engine/display/Texture.h"

#include <vector>

namespace qm {

/// Emits particles, while it is on an animation clock. It sends `Event::COMPLETE` when the emission has ended and the
/// last particle has died. It takes up no room and no touches.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(const EmitterSettings& settings, Texture texture);
    /// From a Particle Designer document.
    ParticleSystem(std::string_view xml, Texture texture);

    /// Where particles are born, in the system's own coordinates. It starts at the origin.
    void setEmitterPosition(Point position) { _emitterPosition = position; }
    void setEmitterVariance(Point variance) { _settings.positionVariance = variance; }
    void setGravity(Point gravity) { _settings.gravity = gravity; }

    /// Emits for so many seconds; by default, without end.
    void start(double seconds = INFINITE);
    int numParticles() const { return static_cast<int>(_particles.size()); }

    void advanceTime(double seconds);

    Rectangle localBounds() const override { return {}; }

protected:
    void render(Renderer& renderer) override;

private:
    /// A property at birth and at death.
    struct Course {
        double at(double ratio) const { return start + (finish - start) * ratio; }

        double start;
        double finish;
    };
    struct Particle {
        void advance(double seconds, Point gravity);

        Point origin;
        Point position;
        Point velocity;
        double radialAcceleration;
        double tangentialAcceleration;
        double age;
        double lifespan;
        Course size;
        Course rotation;
        std::array<Course, 4> color;
    };

    void emit(double seconds);
    Particle makeParticle() const;

    EmitterSettings _settings;
    Texture _texture;
    Point _emitterPosition;
    std::vector<Particle> _particles;
    bool _running = false;
    double _emissionLeft = 0;
    /// The time since the last particle was due.
    double _backlog = 0;
};

} // namespace qm
