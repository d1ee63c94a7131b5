/*
 * Counts the frames drawn and paints the figures as one line at the top right. Each draw counts
 * itself, flushes the renderer, formats the text and has the font library turn it into strokes,
 * which become plain rectangles.
 */
#include "engine/display/StatisticsDisplay.h"

#include "base/loop/RunLoop.h"
#include "engine/gpu/GpuContext.h"
#include "engine/gpu/Renderer.h"

#include <fmt/format.h>
#include <stb/stb_easy_font.h>

namespace qm {

namespace {

constexpr double PERIOD = 500; // Milliseconds.
constexpr double MEGABYTE = 1024 * 1024;
/// In points: one thin line, which passes above the buttons of a header.
constexpr double HEIGHT = 9;
constexpr float PADDING = 3;
constexpr float TEXT_TOP = 0.5;
constexpr int MAX_STROKES = 256;

/// The strokes of letters, as stb_easy_font writes them.
struct Corner {
    // The library writes raw memory, 16 bytes to a corner, so the fields must keep this order and
    // size.
    float x, y, z;
    std::uint32_t color;
};
using Stroke = std::array<Corner, 4>;

} // namespace

void StatisticsDisplay::draw(Renderer& renderer, double pixelsPerPoint) {
    countFrame();
    // Quads still waiting in a batch would be missing from the draw calls.
    renderer.flush();
    const GpuStatistics& statistics = renderer.context().statistics();
    // The formatter writes no terminator. Holding it to 63 characters leaves the last zero in
    // place.
    std::array<char, 64> text{};
    fmt::format_to_n(text.data(), text.size() - 1, "{:.0f} fps  {} draws  {:.1f} MB", _framesPerSecond,
                     statistics.drawCalls, static_cast<double>(statistics.textureBytes) / MEGABYTE);
    const float width = static_cast<float>(stb_easy_font_width(text.data())) + 2 * PADDING;
    std::array<Stroke, MAX_STROKES> strokes;
    const int count =
        stb_easy_font_print(PADDING - width, TEXT_TOP, text.data(), nullptr, strokes.data(), sizeof strokes);

    const Matrix outer = renderer.state.matrix;
    // The origin moves to the right edge, so the panel spans -width to 0.
    renderer.state.matrix = {.a = pixelsPerPoint, .d = pixelsPerPoint, .tx = renderer.state.clip.right()};
    renderer.fillRectangle({-width, 0, width, HEIGHT}, Rgba::from(0x000000, 0.6));
    for (const Stroke& stroke : std::span(strokes).first(count)) {
        // Corners 0 and 2 lie diagonally opposite.
        renderer.fillRectangle(Rectangle::fromEdges(stroke[0].x, stroke[0].y, stroke[2].x, stroke[2].y), {});
    }
    renderer.state.matrix = outer;
}

void StatisticsDisplay::countFrame() {
    ++_framesInPeriod;
    const double now = RunLoop::current().milliseconds();
    if (now - _periodStart >= PERIOD) {
        // Divides by the time that really passed: 31 frames in 520 ms give 59.6.
        _framesPerSecond = 1000 * _framesInPeriod / (now - _periodStart);
        _periodStart = now;
        _framesInPeriod = 0;
    }
}

} // namespace qm
