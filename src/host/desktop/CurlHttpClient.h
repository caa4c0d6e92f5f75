#pragma once

#include <memory>
#include <vector>

#include "host/platform/HttpClient.h"

/// What keeps a broken or hostile server from using up memory or holding a request for ever.
struct HttpLimits {
    std::size_t largestReplyBytes = 256 << 20;
    int longestSilenceSeconds = 30;
};

/// Runs all requests side by side on one thread, which starts with the first of them. Requests that are in
/// flight when the client goes are abandoned at once.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    ~CurlHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    void Update() override;
    bool hasRequestsInFlight() const override { return !inFlight_.empty(); }

private:
    class Worker;
    struct Pending;

    HttpLimits limits_;
    std::vector<std::unique_ptr<Pending>> inFlight_;

    /// Last, so that it stops before the transfers that it works on are freed.
    std::unique_ptr<Worker> worker_;
};
