#pragma once

#include "device/IHttpClient.h"

namespace qm {

/// What every host's transfers keep to.
struct HttpRules {
    static constexpr int FIRST_FAILING_STATUS = 400;

    /// Whether a header may follow a redirect to another server. Any other one could hold a secret.
    static bool isPublic(const HttpHeader& header) { return header.name == "Accept" || header.name == "Content-Type"; }

    /// Milliseconds for a whole transfer.
    int timeLimit = 60'000;
    /// Bytes of a reply, once it is decompressed.
    std::size_t sizeLimit = 32 << 20;
};

} // namespace qm
