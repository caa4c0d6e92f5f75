#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"
#include "foundation/time/DateTime.h"
#include "player/account/ServerResultNodes.h"
#include "player/user/IUserService.h"
#include "services/web/WebService.h"

/// One call of a server function: its parameters, and the answer once it has come.
///
/// A kind of request names its result record by calling `Send<T>` from `Send`. Kinds are registered with the
/// types, so that a request that was stored across a restart can be made again by its class's name.
class WebServiceRequest : public Tracked, public IRequest {
public:
    using DescribedRoot = WebServiceRequest;
    static void Describe(TypeBuilder<WebServiceRequest>&) {}

    /// Says whether the answer is accepted. One that is not stops the queue.
    using Callback = std::function<bool(WebServiceRequest&)>;

    // The keys of the request's text and of its parameters.
    static constexpr std::string_view PARAMETERS_KEY = "parameters";
    static constexpr std::string_view WEB_SERVICE_NAME_KEY = "webservice";
    static constexpr std::string_view FUNCTION_NAME_KEY = "function";
    static constexpr std::string_view BALANCE_VERSION = "balanceVersion";
    static constexpr std::string_view BALANCE_VERSION_FULL = "balanceVersionFull";
    static constexpr std::string_view METHOD = "method";
    static constexpr std::string_view NOW = "now";
    static constexpr std::string_view EXPERIMENT_SEGMENTS = "experimentSegments";
    static constexpr std::string_view RETRY = "retry";
    static constexpr std::string_view REASON = "reason";
    static constexpr std::string_view PLATFORM = "platform";
    static constexpr std::string_view IS_PENDING_REQUEST = "isPendingRequest";
    static constexpr std::string_view REQUEST_ID = "requestId";
    static constexpr std::string_view CLIENT_VERSION = "clientVersion";
    static constexpr std::string_view SEND_TIME = "sendTime";

    // Functions of the server.
    static constexpr std::string_view PROCESS_RETRYABLE_REQUEST = "ProcessRetryableRequest";
    static constexpr std::string_view PROCESS_NONRETRYABLE_REQUEST = "ProcessNonretryableRequest";

    /// For a stored request, which `FromString` fills in.
    WebServiceRequest() = default;
    WebServiceRequest(std::string webServiceName, std::string endpointName, DateTime now, Callback callback);
    ~WebServiceRequest() override;

    /// The request's text: {"parameters": ..., "function": ..., "webservice": ...}.
    virtual std::string ToString() const;

    /// Takes each of the three that the text holds in the right form; the others are left empty. False when
    /// the text is no JSON object at all.
    bool FromString(std::string_view json);

    /// True also when it was cancelled before; false for a request that cannot be.
    bool Cancel() override;
    void RemoveCallback() override { callback = nullptr; }

    virtual bool isSessionRequired() const { return true; }

    /// Whether it is kept across a pause or a restart while it waits.
    virtual bool isStorable() const { return false; }
    virtual bool isCancelable() const { return true; }

    /// Sets or replaces.
    virtual void SetParameter(std::string_view name, Corvantine::JsonText::JsonValue value);

    /// Null when there is none.
    virtual const Corvantine::JsonText::JsonValue* GetParameter(std::string_view name) const;
    virtual bool HasParameter(std::string_view name) const { return GetParameter(name) != nullptr; }
    const Corvantine::JsonText::JsonObject& GetParameters() const { return parameters_; }

    /// Empty when unset.
    std::string method() const;
    void SetMethod(std::string method) { SetParameter(METHOD, std::move(method)); }

    /// The moment given at construction; the epoch when unset.
    DateTime now() const;
    void SetNow(DateTime now);

    /// Restored from the store.
    bool isPendingRequest() const;
    void SetIsPendingRequest(bool isPendingRequest) { SetParameter(IS_PENDING_REQUEST, isPendingRequest); }

    void SetIsRetry(bool isRetry) { SetParameter(RETRY, isRetry); }
    void SetReason(std::string reason) { SetParameter(REASON, std::move(reason)); }

    bool isCompleted() const { return result != nullptr; }
    bool isCanceled() const { return isCanceled_; }

    /// Adds the versions, unless a full balance version is there already, and the segments, when there are
    /// any. The application's version has at least two parts: "2.15.3".
    void AddCommonParameters(int balanceVersion,
                             std::span<const Corvantine::JsonText::JsonObject> experimentSegments = {});

    /// Posts the request to the service. A kind calls `Send<T>` with its result record.
    virtual void Send(WebService& webService, DateTime now) = 0;

    /// The service's key: `WebService::name`.
    std::string webServiceName;

    /// The server function, which follows the service's address.
    std::string endpointName;

    Callback callback;

    /// Null until the answer of the latest send has come.
    std::shared_ptr<ServerResultNode> result;

    DateTime sendTime;

    /// Server errors that would stop the queue count as success.
    bool ignoreError = false;

    /// A lost connection takes the request off the queue and calls back, with no retry.
    bool ignoreConnectionError = false;

protected:
    /// What a kind's `Send` calls, as `WebServiceRequest::Send<T>(webService, now)`. Each send starts afresh:
    /// the answer of an earlier one that comes late is not taken for this one's.
    template <std::derived_from<ServerResultNode> T>
    void Send(WebService& webService, DateTime now) {
        const unsigned send = BeginSend(now);
        const Ref<WebServiceRequest> self(this);
        webService.Post<T>(endpointName, parameters_, {}, [self, send](std::shared_ptr<T> reply) {
            if (self && self->sendCount_ == send) self->result = std::move(reply);
        });
    }

private:
    /// Clears the answer and stamps the parameters; gives the send's number.
    unsigned BeginSend(DateTime now);

    Corvantine::JsonText::JsonObject parameters_;
    bool isCanceled_ = false;
    unsigned sendCount_ = 0;
};
