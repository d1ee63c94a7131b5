/*
 * Sets the cup 1200 units straight ahead and turns it 3 degrees a frame while animation is
 * enabled, a full turn in 120 frames.
 */
#include "screens/prize/PrizeGame.h"

namespace qm {

namespace {

constexpr double CUP_SCALE = 2;
constexpr double SPIN_SPEED = 3; // Degrees a frame.

} // namespace

void PrizeGame::showCup() {
    showItem(CUP_MESH);
    if (MeshNode* const cup = itemNode()) {
        cup->setScale(CUP_SCALE);
        cup->position = {0, 0, SPHERE_RADIUS};
    }
}

void PrizeGame::render() {
    if (MeshNode* const cup = itemNode()) {
        if (isAnimationEnabled()) {
            cup->rotationY += SPIN_SPEED;
        }
        reportItemPosition();
    }
}

} // namespace qm
