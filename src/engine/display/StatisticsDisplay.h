#pragma once

namespace qm {

class Renderer;

/// A small panel of figures about the drawing. It never causes a frame to be drawn, so on a still screen it is still
/// too. It brings its own lettering, since it shows before any font is loaded.
class StatisticsDisplay {
public:
    void draw(Renderer& renderer, double pixelsPerPoint);

private:
    void countFrame();

    double _periodStart = 0;
    int _framesInPeriod = 0;
    double _framesPerSecond = 0;
};

} // namespace qm
