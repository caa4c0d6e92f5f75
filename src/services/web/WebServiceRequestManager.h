#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "foundation/Names.h"
#include "host/scene/Component.h"
#include "services/web/IWebServiceRequestManager.h"
#include "services/web/WebService.h"
#include "services/web/WebServiceError.h"
#include "services/web/WebServiceRequest.h"

namespace Corvantine::Time {
class IGameDateTime;
}

/// Sends the queue's requests one at a time, in the per-frame step, and turns the server's answers into what
/// happens next: a success moves on, a lost connection is tried again once and then pauses the queue, and a
/// server error stops it. The storable requests at the front of the queue are kept in a preference whenever
/// the app goes to the background or quits, also while the queue is paused.
class WebServiceRequestManager final : public Component, public IWebServiceRequestManager {
public:
    /// How many requests at the front of the queue are looked at for storing.
    static constexpr std::size_t MAX_STORED_REQUESTS = 10;

    void Inject(Ref<IAssetManager> assetManager, Ref<Corvantine::Time::IGameDateTime> gameDateTime,
                Ref<WebService::NodeSerializer> nodeSerializer);

    bool isRequestInProgress() const override { return isRequestInProgress_; }
    bool enabled() const override { return Component::enabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }

    void AddRequest(std::shared_ptr<WebServiceRequest> request) override;
    void RegisterWebService(std::unique_ptr<WebService> webService) override;
    void TryRestorePendingRequests() override;
    void DeleteStoredPendingRequests() override;
    void Reset() override;
    void Resume() override;
    void Pause() override;
    void Stop() override;
    void Destroy() override { DestroyComponent(); }

    /// Sends the head again after that many seconds; at once for 0.
    void RetryRequest(int delayDuration);

    /// Writes the storable requests among the first `MAX_STORED_REQUESTS`, and the request id, to the
    /// preference; an empty list too.
    void StorePendingRequests();

    /// The head is the request in flight.
    const std::deque<std::shared_ptr<WebServiceRequest>>& requests() const { return requests_; }

    /// What the next storable request is sent with. It starts again from 1 after each answer with a user.
    std::uint32_t requestId() const { return requestId_; }

    bool canAddRequests() const { return canAddRequests_; }
    bool isRequestAutoRetried() const { return isRequestAutoRetried_; }

    // What the server's errors lead to. None shows anything: each only stops the queue, and the last also
    // forgets what was stored.
    void ShowBalanceUpdateReloadErrorDialog() { Stop(); }
    void ShowClientVersionInvalidDialog() { Stop(); }
    void ShowMaintenanceModeDialog(const ServerResultNode&) { Stop(); }
    void ShowSessionInvalidDialog() { Stop(); }
    void ShowSaveDataCorruptionDialog(const std::string&) { Stop(); }
    void ShowErrorReloadMenu(const WebServiceRequest&);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SendHead();
    Routine AwaitAnswer(std::shared_ptr<WebServiceRequest> request);
    Routine RetryAfter(int delayDuration);

    void HandleResponse(const std::shared_ptr<WebServiceRequest>& request);
    void HandleServerError(const std::shared_ptr<WebServiceRequest>& request, WebServiceError error);
    void HandleSuccess(const std::shared_ptr<WebServiceRequest>& request);
    void HandleConnectivityFailure(const std::shared_ptr<WebServiceRequest>& request);

    /// Takes the request off the front, if it is still there, and lets the next one go.
    void FinishHead(const WebServiceRequest& request);
    void ClearQueue();

    Ref<IAssetManager> assetManager_;
    Ref<Corvantine::Time::IGameDateTime> gameDateTime_;
    Ref<WebService::NodeSerializer> nodeSerializer_;

    std::map<std::string, std::unique_ptr<WebService>, std::less<>> webServices_;
    std::deque<std::shared_ptr<WebServiceRequest>> requests_;
    std::uint32_t requestId_ = 0;
    bool isRequestAutoRetried_ = false;
    bool canAddRequests_ = true;
    bool isRequestInProgress_ = false;
};
