/*
 * Drains a queue of requests one at a time: the frame step sends the head, a routine polls it
 * until it is answered or cancelled, and the handlers decide what follows. `isRequestInProgress_`
 * is the gate between these steps, so a new path through the handlers must clear it or the queue
 * stalls. `requestId_` numbers the storable requests and is saved with them, which lets the count
 * go on after a restart. `Inject` must have run, and the service a request names must be
 * registered, before that request is sent.
 */
#include "services/web/WebServiceRequestManager.h"

#include <algorithm>

#include "foundation/assets/IAssetManager.h"
#include "foundation/time/GameDateTime.h"
#include "host/Application.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/core/TypeRegistry.h"
#include "host/scene/SceneObject.h"
#include "services/web/PendingRequestNodes.h"
#include "shell/settings/GameConstants.h"
#include "shell/settings/Prefs.h"

namespace {

constexpr std::string_view ConnectivityReason = "connectivity";

} // namespace

void WebServiceRequestManager::Inject(Ref<IAssetManager> assetManager,
                                      Ref<Corvantine::Time::IGameDateTime> gameDateTime,
                                      Ref<WebService::NodeSerializer> nodeSerializer) {
    assetManager_ = assetManager;
    gameDateTime_ = gameDateTime;
    nodeSerializer_ = nodeSerializer;
}

void WebServiceRequestManager::AddRequest(std::shared_ptr<WebServiceRequest> request) {
    if (!request) throw ArgumentNullException("request");
    // After `Stop`, requests are dropped here without an error until `Resume` opens the queue
    // again.
    if (canAddRequests_) requests_.push_back(std::move(request));
}

void WebServiceRequestManager::RegisterWebService(std::unique_ptr<WebService> webService) {
    if (!webService) throw ArgumentNullException("webService");
    const std::string name = webService->name();
    if (!webServices_.try_emplace(name, std::move(webService)).second)
        throw ArgumentException("A web service is registered under the name \"" + name + "\" already.");
}

void WebServiceRequestManager::DeleteStoredPendingRequests() {
    Prefs::DeletePref(PrefName::PendingRequests);
}

void WebServiceRequestManager::Reset() {
    SetEnabled(true);
    isRequestAutoRetried_ = false;
    isRequestInProgress_ = false;
    ClearQueue();
    DeleteStoredPendingRequests();
}

void WebServiceRequestManager::Resume() {
    canAddRequests_ = true;
    SetEnabled(true);
    ResumeEvent.Raise();
}

void WebServiceRequestManager::Pause() {
    SetEnabled(false);
    // The polling routine ends here while the head stays queued. With the flag cleared below,
    // `Resume` leads to the head being sent anew, even if its answer was already on the way.
    StopAllRoutines();
    isRequestInProgress_ = false;
    PauseEvent.Raise();
}

void WebServiceRequestManager::Stop() {
    // Unlike `Pause`, this also refuses new requests and empties the queue, so nothing is left to
    // send after `Resume`.
    canAddRequests_ = false;
    SetEnabled(false);
    StopAllRoutines();
    ClearQueue();
    isRequestInProgress_ = false;
}

void WebServiceRequestManager::RetryRequest(int delayDuration) {
    StartRoutine(RetryAfter(delayDuration));
}

Routine WebServiceRequestManager::RetryAfter(int delayDuration) {
    if (delayDuration > 0) {
        Seconds delay(static_cast<float>(delayDuration));
        co_await delay;
    }
    // Only the gate is opened; the sending itself is left to the next `OnUpdate`, which takes
    // whatever is at the front by then.
    isRequestInProgress_ = false;
}

void WebServiceRequestManager::ShowErrorReloadMenu(const WebServiceRequest&) {
    Stop();
    DeleteStoredPendingRequests();
}

void WebServiceRequestManager::OnCreate() {
    // Also while the queue is paused, which is when requests are most likely to be waiting.
    Application::Get().PauseChanged.Subscribe(this, [this](bool isPaused) {
        if (isPaused) StorePendingRequests();
    });
    Application::Get().Quitting.Subscribe(this, &WebServiceRequestManager::StorePendingRequests);
}

void WebServiceRequestManager::OnDestroy() {
    // The subscribed lambda captures `this`, so the subscription must not outlive the component.
    Application::Get().PauseChanged.Unsubscribe(this);
    Application::Get().Quitting.Unsubscribe(this);
}

void WebServiceRequestManager::OnUpdate() {
    // A request cancelled while it waits is dropped on reaching the front, without being sent.
    if (isRequestInProgress_) return;
    while (!requests_.empty() && requests_.front()->isCanceled()) requests_.pop_front();
    if (!requests_.empty()) SendHead();
}

void WebServiceRequestManager::SendHead() {
    const std::shared_ptr<WebServiceRequest> request = requests_.front();
    isRequestInProgress_ = true;
    // Written at each send, before the parameters are posted. The id moves on only with a success,
    // so a retry carries the same id as the attempt before it.
    if (request->isStorable()) request->SetParameter(WebServiceRequest::REQUEST_ID, requestId_);
    const auto service = webServices_.find(request->webServiceName);
    if (service == webServices_.end())
        throw InvalidOperationException("No web service is registered under the name \"" +
                                        request->webServiceName + "\", which a " +
                                        ShortNameOf(typeid(*request)) + " names.");
    request->Send(*service->second, gameDateTime_->NowUtc());
    // Started after `Send`, which clears the previous answer; a retried request still holds its
    // connectivity error until then.
    StartRoutine(AwaitAnswer(request));
}

// The pointer is taken by value so that the coroutine keeps the request alive between frames, even
// when the queue is cleared meanwhile.
Routine WebServiceRequestManager::AwaitAnswer(std::shared_ptr<WebServiceRequest> request) {
    while (true) {
        // Looked at before completion, so an answer that arrives for a cancelled request is never
        // handled.
        if (request->isCanceled()) {
            FinishHead(*request);
            co_return;
        }
        if (request->isCompleted()) {
            HandleResponse(request);
            co_return;
        }
        NextFrame nextFrame;
        co_await nextFrame;
    }
}

void WebServiceRequestManager::HandleResponse(const std::shared_ptr<WebServiceRequest>& request) {
    const ServerResultNode& result = *request->result;
    if (!result.hasError()) return HandleSuccess(request);
    // Compared ahead of the pending check, so that a restored request which loses the connection
    // is retried and not thrown away with its fellows.
    if (*result.error == GameConstants::CONNECTIVITY_ERROR) return HandleConnectivityFailure(request);

    if (request->isPendingRequest()) {
        // What was stored was built on a state that the server no longer shares: none of it can go.
        std::erase_if(requests_, [](const auto& queued) { return queued->isPendingRequest(); });
        // Requests added in this session stay queued, and the next one goes out on the next frame;
        // the queue is not stopped.
        isRequestAutoRetried_ = false;
        isRequestInProgress_ = false;
        return;
    }
    HandleServerError(request, ParseWebServiceError(*result.error));
}

void WebServiceRequestManager::HandleServerError(const std::shared_ptr<WebServiceRequest>& request,
                                                 WebServiceError error) {
    using enum WebServiceError;
    // `ignoreError` counts only in the default branch. The cases named before it act the same
    // whether it is set or not.
    switch (error) {
        case RequestIdBehind:
            // The server has this one already.
            request->result->error.reset();
            // Suppose the server took storable request 7 but its answer was lost: the retry with 7
            // is refused as behind, and is treated here as done, which moves `requestId_` on to 8.
            // The error is cleared first, so the callback sees an answer without one.
            return HandleSuccess(request);
        case BalanceVersionInvalid: return ShowBalanceUpdateReloadErrorDialog();
        case ClientVersionAheadOfServer:
        case ClientVersionBehindServer:
        case ClientVersionInvalid: return ShowClientVersionInvalidDialog();
        case MaintenanceActive: return ShowMaintenanceModeDialog(*request->result);
        case RequestIdAhead:
        case SessionNotActive: return ShowSessionInvalidDialog();
        case LoadingDescriptionMissing:
        case LoadingItemMissing:
        case LoadingUidInvalid: return ShowSaveDataCorruptionDialog(*request->result->error);
        default:
            // The clock, an unknown word, or a number that names nothing.
            if (request->ignoreError) return HandleSuccess(request);
            return ShowErrorReloadMenu(*request);
    }
}

void WebServiceRequestManager::HandleSuccess(const std::shared_ptr<WebServiceRequest>& request) {
    // Held separately, because the callback may send or change the request and so replace its
    // `result`, which is still read below.
    const std::shared_ptr<ServerResultNode> result = request->result;
    if (result->balanceVersion != 0) assetManager_->SetLatestVersion(result->balanceVersion);

    // Kept, since the callback may drop itself.
    const WebServiceRequest::Callback callback = request->callback;
    // The request is still at the front and the gate still shut while the callback runs. A missing
    // callback counts as acceptance; a refusal leaves before the id changes and before the
    // completed event.
    if (callback && !callback(*request)) {
        Stop();
        DeleteStoredPendingRequests();
        return;
    }
    // An answer with a user takes precedence over counting: even if the request was storable, the
    // next storable one is sent with 1.
    if (dynamic_cast<const UserResultNode*>(result.get()))
        requestId_ = 1;
    else if (request->isStorable())
        ++requestId_;
    // The gate opens before the event is raised, so listeners find the queue ready for the next
    // request.
    FinishHead(*request);
    RequestCompletedEvent.Raise();
}

void WebServiceRequestManager::HandleConnectivityFailure(const std::shared_ptr<WebServiceRequest>& request) {
    if (request->ignoreConnectionError) {
        // Here the request leaves the queue before its callback runs, the reverse of
        // `HandleSuccess`, and no completed event follows.
        FinishHead(*request);
        // The answer is not looked at.
        const WebServiceRequest::Callback callback = request->callback;
        if (callback) callback(*request);
        return;
    }
    if (!isRequestAutoRetried_) {
        // Once at once, on the next frame: a connection often comes back that quickly.
        request->SetIsRetry(true);
        request->SetReason(std::string(ConnectivityReason));
        isRequestAutoRetried_ = true;
        isRequestInProgress_ = false;
        return;
    }
    // `isRequestAutoRetried_` stays set, so after `Resume` another lost connection pauses the
    // queue at once, with no second automatic retry. `FinishHead` clears it when the request is
    // done.
    Pause();
    ConnectivityErrorEvent.Raise(*request);
}

void WebServiceRequestManager::FinishHead(const WebServiceRequest& request) {
    // The callback may have stopped or reset the queue, so the front can be missing or another
    // request; popping blindly would lose that one.
    if (!requests_.empty() && requests_.front().get() == &request) requests_.pop_front();
    isRequestAutoRetried_ = false;
    isRequestInProgress_ = false;
}

void WebServiceRequestManager::ClearQueue() {
    requests_.clear();
}

void WebServiceRequestManager::StorePendingRequests() {
    const auto stored = std::make_shared<PendingRequestsNode>();
    stored->startRequestId = requestId_;
    stored->pendingRequests.emplace();
    // The limit counts requests looked at, not stored. With 12 queued and 3 of the first 10 not
    // storable, 7 are written and the last two are left out.
    const std::size_t looked = std::min(requests_.size(), MAX_STORED_REQUESTS);
    for (std::size_t i = 0; i < looked; ++i) {
        const WebServiceRequest& request = *requests_[i];
        if (!request.isStorable()) continue;
        const auto node = std::make_shared<PendingRequestNode>();
        // Restoring finds the class by this name, so renaming a kind makes its already stored
        // requests be dropped.
        node->type = ShortNameOf(typeid(request));
        node->data = request.ToString();
        stored->pendingRequests->push_back(node);
    }
    Prefs::SetString(PrefName::PendingRequests, nodeSerializer_->Serialize(stored));
}

void WebServiceRequestManager::TryRestorePendingRequests() {
    const Prefs::OptionalText text = Prefs::GetString(PrefName::PendingRequests);
    if (!text || text->empty()) return;

    constexpr std::string_view where = "[WebServiceRequestManager.TryRestorePendingRequests]";
    std::shared_ptr<PendingRequestsNode> stored;
    try {
        stored = nodeSerializer_->Deserialize<PendingRequestsNode>(*text);
    } catch (const std::exception& failure) {
        Log::Warning("{} The stored requests cannot be read, and are dropped: {}", where, failure.what());
    }
    // Deleted before anything is rebuilt, so a text that cannot be restored is not met again at
    // the next start.
    DeleteStoredPendingRequests();
    if (!stored) return;

    // `SendHead` numbers the restored requests afresh from here: three stored with a start of 5 go
    // out as 5, 6 and 7 if each succeeds without a user in its answer.
    requestId_ = stored->startRequestId;
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo& requestType = types.Require<WebServiceRequest>();
    for (const std::shared_ptr<PendingRequestNode>& node : NodesOf(stored->pendingRequests)) {
        // The name comes from a file, so it may be that of any class, or of none.
        const TypeInfo* const kind = node && node->type ? types.Find(*node->type) : nullptr;
        if (!kind || !kind->IsA(requestType) || !kind->isCreatable()) {
            Log::Warning("{} A stored request of kind \"{}\" is dropped: it is no kind of request.", where,
                         node && node->type ? *node->type : "");
            continue;
        }
        std::shared_ptr<WebServiceRequest> request = CreateAs<WebServiceRequest>(*kind);
        if (!request->FromString(node->data.value_or(""))) {
            Log::Warning("{} A stored {} is dropped: its text cannot be read.", where, kind->name());
            continue;
        }
        // `HandleResponse` relies on this mark to drop all restored requests together when the
        // server refuses one.
        request->SetIsPendingRequest(true);
        // Pushed directly, past the `canAddRequests_` check in `AddRequest`, and behind anything
        // queued already.
        requests_.push_back(std::move(request));
    }
}
