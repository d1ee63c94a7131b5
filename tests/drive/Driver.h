#pragma once

#include "support/TestPhone.h"

namespace qm {

/// Launches the test phone as the environment describes it, and works it by lines of text. The README lists them.
class Driver {
public:
    Driver();

    /// Carries a command out, and answers with one line of JSON: what is on the screen, and what has happened since the
    /// previous answer. A command that is not understood changes nothing, and is answered among the errors.
    std::string answer(const std::string& line);

private:
    void execute(const std::string& line);

    TestPhone _phone;
};

} // namespace qm
