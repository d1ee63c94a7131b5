#pragma once

namespace qm {

/// The one source of time, given by the host.
class IClock {
public:
    virtual ~IClock() = default;

    /// Milliseconds since the app started. Never goes back.
    virtual double milliseconds() const = 0;
    /// The date: milliseconds since 1970-01-01 UTC.
    virtual double timestamp() const = 0;
};

} // namespace qm
