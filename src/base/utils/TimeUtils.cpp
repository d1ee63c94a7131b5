#include "base/utils/TimeUtils.h"

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"

#include <utility>

namespace qm::TimeUtils {

unsigned checkPoint() {
    static unsigned reference = 0;
    const auto now = static_cast<unsigned>(toInt32(RunLoop::current().milliseconds()));
    // A reference in the future was left by an earlier launch in this process.
    const unsigned previous = std::exchange(reference, now);
    return previous <= now ? now - previous : now;
}

} // namespace qm::TimeUtils
