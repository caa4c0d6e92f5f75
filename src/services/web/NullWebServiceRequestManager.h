/*
 * Fulfils the request manager interface with empty bodies, so callers need no null check; the
 * enabled flag is the only state that a call can change.
 */
#pragma once

#include "host/core/Ref.h"
#include "services/web/IWebServiceRequestManager.h"
#include "services/web/WebServiceRequest.h"

/// A queue that sends nothing, for where there is no server. Its events are never raised.
class NullWebServiceRequestManager final : public Tracked, public IWebServiceRequestManager {
public:
    bool isRequestInProgress() const override { return isRequestInProgress_; }
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    // The request is neither kept nor answered, so nothing should wait for its outcome.
    void AddRequest(std::shared_ptr<WebServiceRequest>) override {}
    // Ownership passes in, so the service is destroyed with the parameter.
    void RegisterWebService(std::unique_ptr<WebService>) override {}
    void TryRestorePendingRequests() override {}
    void DeleteStoredPendingRequests() override {}
    void Reset() override {}
    void Resume() override {}
    void Pause() override {}
    void Stop() override {}
    void Destroy() override {}

private:
    bool isRequestInProgress_ = false;
    bool enabled_ = false;
};
