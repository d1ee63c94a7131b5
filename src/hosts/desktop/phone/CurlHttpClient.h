#pragma once

#include "device/IHttpClient.h"
#include "hosts/common/HttpRules.h"

#include <list>

namespace qm {

/// HTTP and HTTPS through libcurl, with certificates and host names verified. A redirect to another server takes
/// neither private headers nor a body along, and none leads from HTTPS to plain HTTP.
class CurlHttpClient final : public IHttpClient {
public:
    /// `certificates` names a file of authorities to trust in place of the system's.
    explicit CurlHttpClient(HttpRules rules = {}, std::string certificates = {});
    ~CurlHttpClient() override;

    Subscription send(const Owner& owner, HttpRequest request, Completion completion) override;
    void poll() override;

    bool hasOpenTransfers() const { return !_transfers.empty(); }

private:
    class Transfer;

    HttpRules _rules;
    std::string _certificates;
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::list<Transfer> _transfers;
};

} // namespace qm
