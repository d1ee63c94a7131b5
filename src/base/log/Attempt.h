#pragma once

#include "base/log/Log.h"

#include <exception>

namespace qm {

/// Runs something that may fail, and tells whether it went well. A failure is logged as `failureText` and its cause.
template <class Operation>
bool attempt(const LogStart& failureText, Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& failure) {
        error(failureText, failure.what());
        return false;
    }
}

} // namespace qm
