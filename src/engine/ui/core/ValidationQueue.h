#pragma once

#include "base/lifetime/Weak.h"

#include <vector>

namespace qm {

class Control;

/// The controls of one stage that wait for their draw pass. It is empty while nothing changes.
class ValidationQueue {
public:
    void add(Control& control);
    /// Validates parents before their children, then whatever that has invalidated in turn.
    void run();

private:
    struct Entry {
        Weak<Control> control;
        int depth;
    };

    /// Shallowest first.
    std::vector<Entry> _entries;
    /// Those of the running round; a member for the sake of its memory.
    std::vector<Entry> _round;
};

} // namespace qm
