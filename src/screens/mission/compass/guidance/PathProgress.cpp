/*
 * Picks the guiding message by how many points of the route are left, from a table ordered from
 * near to far. The index of the latest answer is kept between calls, and vibrations are passed on
 * only when the new index is lower.
 */
#include "screens/mission/compass/guidance/PathProgress.h"

#include "base/text/MessageId.h"

#include <array>

namespace qm {
namespace {

constexpr std::array<PathProgressMessage, 5> MESSAGES{{
    {40, N_("A few more metres"), 0x00FF00, 3},
    {80, N_("You're almost there..."), 0x00B649, 2},
    {120, N_("Great, you're getting warmer..."), 0x007D82, 1},
    {160, N_("We're getting somewhere, keep going"), 0x0045BA, 1},
    {200, N_("Go that way"), 0x0000FF, 0},
}};

/// The last message also serves any longer route.
int indexFor(int pointsLeft) {
    int index = 0;
    // The limits are inclusive: 80 points left give index 1, and 100 give index 2, the first whose
    // limit is not below 100.
    while (&MESSAGES[index] != &MESSAGES.back() && MESSAGES[index].tile < pointsLeft) {
        ++index;
    }
    return index;
}

} // namespace

PathProgressMessage PathProgress::update(int pointsLeft, double elapsed) {
    if (elapsed <= FIRST_MESSAGE_TIME) {
        return MESSAGES.back();
    }
    const int index = indexFor(pointsLeft);
    PathProgressMessage answer = MESSAGES[index];
    // Going from index 3 to 2 keeps the vibration, while staying or falling back clears it. As the
    // stored index starts at 0, the first answer after the opening phase has none.
    if (index >= _previousIndex) {
        answer.vibrationsCount = 0;
    }
    _previousIndex = index;
    return answer;
}

} // namespace qm
