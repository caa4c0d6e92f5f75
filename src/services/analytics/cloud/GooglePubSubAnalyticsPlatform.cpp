/*
 * Turns analytics events into JSON records, queues them and posts them over HTTP with an API key.
 * `Start` sets the id that `isAvailable` tests, and without it the other entry points return
 * early, apart from `Stop`. `Send` queues one event and starts a `Deliver` routine for each one
 * waiting, which is how earlier failures get another chance. Pausing writes the queue to the
 * preferences, and `Start` reads it back.
 */
#include "services/analytics/cloud/GooglePubSubAnalyticsPlatform.h"

#include "foundation/json/Json.h"
#include "foundation/routines/ICoroutineManager.h"
#include "foundation/time/TimeUtils.h"
#include "host/core/Guid.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"
#include "services/analytics/cloud/AnalyticsClientInfo.h"

using namespace Corvantine::JsonText;

GooglePubSubAnalyticsPlatform::GooglePubSubAnalyticsPlatform(std::string endPointUrl, std::string apiKey,
                                                             Ref<ICoroutineManager> coroutineManager)
    : endPointUrl_(std::move(endPointUrl)), apiKey_(std::move(apiKey)), coroutineManager_(coroutineManager) {}

void GooglePubSubAnalyticsPlatform::Start(const std::string& analyticsId) {
    if (endPointUrl_.empty()) return;
    analyticsId_ = analyticsId;
    // The stored events must be loaded before the opening event is sent, so that they stand ahead
    // of it as older. The session id must also exist by then, because `WireFormOf` stamps it on
    // the event.
    analyticsEventQueue_.Load();
    sessionId_ = Guid::New();
    Send(AnalyticsClientInfo::CreateClientDevice());
}

void GooglePubSubAnalyticsPlatform::Stop() {
    lastPauseTime_.reset();
    analyticsId_.clear();
    sessionId_.clear();
}

void GooglePubSubAnalyticsPlatform::Send(const AnalyticsEvent& event) {
    if (!isAvailable()) return;
    analyticsEventQueue_.Append(WireFormOf(event));
    analyticsEventQueue_.RemoveExpiredQueuedEvents();
    for (const auto& waiting : analyticsEventQueue_.GetWaitingEvents())
        coroutineManager_->StartCoroutine(Deliver(waiting));
}

void GooglePubSubAnalyticsPlatform::SwitchAccount(const std::string& userId) {
    if (!isAvailable()) return;
    analyticsId_ = userId;
    sessionId_ = Guid::New();
    // Waiting events carry the previous user's id and are dropped. Deliveries already under way
    // hold their own pointer and run on.
    analyticsEventQueue_.Clear();
}

void GooglePubSubAnalyticsPlatform::OnApplicationPause() {
    if (!isAvailable()) return;
    lastPauseTime_ = DateTime::DeviceNowUtc();
    analyticsEventQueue_.RemoveExpiredQueuedEvents();
    analyticsEventQueue_.Store();
}

void GooglePubSubAnalyticsPlatform::OnApplicationResume() {
    if (!isAvailable() || !lastPauseTime_) return;
    // A pause of 299 seconds keeps the session, one of 300 replaces it.
    if ((DateTime::DeviceNowUtc() - *lastPauseTime_).seconds() >= SESSION_TIMEOUT_DURATION)
        sessionId_ = Guid::New();
    lastPauseTime_.reset();
}

JsonObject GooglePubSubAnalyticsPlatform::WireFormOf(const AnalyticsEvent& event) const {
    using enum GooglePubSubAnalyticsEventParameter;
    const std::int64_t milliseconds =
        Corvantine::Time::TimeUtils::GetMillisecondsSinceEpoch(DateTime::DeviceNowUtc());
    JsonObject wire = event.eventParams();
    // Seconds with a fraction: 1500 milliseconds become 1.5. The time and the UUID are fixed here,
    // when the event is queued, so each later attempt repeats them.
    wire[EnumName(eventTimestamp)] = static_cast<double>(milliseconds) / 1000;
    wire[EnumName(userID)] = analyticsId_;
    wire[EnumName(sessionID)] = sessionId_;
    wire[EnumName(eventName)] = event.eventName();
    wire[EnumName(eventUUID)] = Guid::New();
    wire[EnumName(AnalyticsEventParameter::operatingSystem)] = AnalyticsClientInfo::operatingSystem();
    return wire;
}

HttpRequest GooglePubSubAnalyticsPlatform::RequestFor(const QueuedAnalyticsEvent& event) const {
    return {.method = HttpMethod::Post,
            .url = endPointUrl_,
            .headers = {{"Content-Type", "application/json"}, {"x-api-key", apiKey_}},
            .body = Json::Serialize(event.eventParams),
            .redirectLimit = 0};
}

Routine GooglePubSubAnalyticsPlatform::Deliver(std::shared_ptr<QueuedAnalyticsEvent> event) {
    // Set before the first wait, so that a `Send` during the exchange does not start a second
    // delivery of this event.
    event->isSending = true;
    const HttpRequest request = RequestFor(*event);
    for (int attempt = 0; attempt < MAX_RETRY_COUNT; ++attempt) {
        const Task<HttpResponse> exchange = Platform::Get().http->Send(request);
        const HttpResponse response = co_await exchange;
        // A reply that could not be read still says the event arrived: sent again, it would count twice.
        if (response.succeeded() || response.isProcessingError) {
            analyticsEventQueue_.Remove(event);
            break;
        }
    }
    // After two failed attempts this returns the event to the waiting ones, and the next `Send`
    // picks it up.
    event->isSending = false;
}
