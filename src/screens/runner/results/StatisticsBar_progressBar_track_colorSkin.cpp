/*
 * Draws a strip and a shine that are stretched separately to the width the skin is given. Color
 * calls reach the strip only, so the shine keeps its own color.
 */
#include "screens/runner/results/StatisticsBar_progressBar_track_colorSkin.h"

#include "screens/runner/results/TrackImage.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

constexpr double INSET = 5;
constexpr Point SHINE_INSET{10, 7};
constexpr double HIDDEN_UP_TO_WIDTH = 27;

} // namespace

StatisticsBar_progressBar_track_colorSkin::StatisticsBar_progressBar_track_colorSkin()
    : _strip(add<TrackImage>(TextureName::STATISTICS_BAR_TRACK_COLOR, 4, 8)),
      _shine(add<TrackImage>(TextureName::STATISTICS_BAR_TRACK_SHINE, 4, 5)) {
    _strip.setPosition(INSET, INSET);
    _shine.setPosition(SHINE_INSET);
}

Color StatisticsBar_progressBar_track_colorSkin::color() const {
    return _strip.color();
}

void StatisticsBar_progressBar_track_colorSkin::setColor(Color color) {
    _strip.setColor(color);
}

double StatisticsBar_progressBar_track_colorSkin::width() const {
    // Adds back what setWidth() takes off: a width of 100 makes the strip 90, and 100 is reported
    // again.
    return _strip.width() + 2 * INSET;
}

void StatisticsBar_progressBar_track_colorSkin::setWidth(double width) {
    // The limit at zero keeps narrow widths from turning negative. A width of 30 gives a strip of
    // 20 and a shine of 10; at 27 or less nothing is shown.
    _strip.setWidth(std::max(0.0, width - 2 * INSET));
    _shine.setWidth(std::max(0.0, width - 2 * SHINE_INSET.x));
    setVisible(width > HIDDEN_UP_TO_WIDTH);
}

double StatisticsBar_progressBar_track_colorSkin::height() const {
    return _strip.height() + 2 * INSET;
}

} // namespace qm
