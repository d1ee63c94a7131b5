#pragma once

#include "device/IHttpClient.h"

namespace qm {

/// What every host's transfers keep to.
struct HttpRules {
    static constexpr const char* TOO_LARGE = "The reply is too large";

    /// None for a status that is no failure.
    static std::optional<std::string> failureOf(long status) {
        constexpr long FIRST_FAILING_STATUS = 400;
        return status < FIRST_FAILING_STATUS ? std::nullopt : std::optional("Status " + std::to_string(status));
    }

    /// The total to report as progress: 0 when it is unknown, as it is for a reply that announces its compressed size.
    static double expectedBytes(double loaded, double announced) { return announced >= loaded ? announced : 0; }

    /// Whether a header may follow a redirect to another server. Any other one could hold a secret.
    static bool isPublic(const HttpHeader& header) { return header.name == "Accept" || header.name == "Content-Type"; }

    /// Milliseconds for a whole transfer.
    int timeLimit = 60'000;
    /// Bytes of a reply, once it is decompressed.
    std::size_t sizeLimit = 32 << 20;
};

} // namespace qm
