/*
 * Builds colour changes as three rows of four numbers and chains them. The factories that start
 * from a default matrix start from the identity and overwrite only what they need.
 */
#include "engine/gpu/ColorMatrix.h"

#include "engine/gpu/Rgba.h"

namespace qm {

namespace {

constexpr int CHANNELS = 3;
constexpr int ROW_LENGTH = 4;
constexpr int CONSTANT = 3;
// The weights add up to 1, so a tint turns white into exactly the tint's colour.
constexpr float LUMINANCE[CHANNELS] = {0.299F, 0.587F, 0.114F};

} // namespace

ColorMatrix ColorMatrix::brightness(double amount) {
    ColorMatrix matrix;
    for (int row = 0; row < CHANNELS; ++row) {
        // An amount of 0.25 takes a channel from 0.5 to 0.75.
        matrix.rows[row * ROW_LENGTH + CONSTANT] = static_cast<float>(amount);
    }
    return matrix;
}

ColorMatrix ColorMatrix::solid(Color color) {
    const Rgba ink = Rgba::from(color);
    return {{0, 0, 0, ink.red, 0, 0, 0, ink.green, 0, 0, 0, ink.blue}};
}

ColorMatrix ColorMatrix::tint(Color color) {
    const Rgba ink = Rgba::from(color);
    const float channels[CHANNELS] = {ink.red, ink.green, ink.blue};
    ColorMatrix matrix;
    for (int row = 0; row < CHANNELS; ++row) {
        for (int column = 0; column < CHANNELS; ++column) {
            // The constants stay 0, so black remains black.
            matrix.rows[row * ROW_LENGTH + column] = channels[row] * LUMINANCE[column];
        }
    }
    return matrix;
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    ColorMatrix product;
    for (int row = 0; row < CHANNELS; ++row) {
        for (int column = 0; column < ROW_LENGTH; ++column) {
            // The earlier constant passes through the next matrix's weights, while the next
            // constant is added once. Brightness 0.2 followed by 0.3 thus gives 1 * 0.2 + 0.3 =
            // 0.5.
            float sum = column == CONSTANT ? next.rows[row * ROW_LENGTH + CONSTANT] : 0;
            for (int channel = 0; channel < CHANNELS; ++channel) {
                sum += next.rows[row * ROW_LENGTH + channel] * rows[channel * ROW_LENGTH + column];
            }
            product.rows[row * ROW_LENGTH + column] = sum;
        }
    }
    return product;
}

} // namespace qm
