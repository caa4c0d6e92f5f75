#pragma once

#include <optional>

#include "foundation/Names.h"
#include "foundation/time/DateTime.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "services/analytics/IAnalyticsPlatform.h"
#include "services/analytics/cloud/AnalyticsEventQueue.h"

struct HttpRequest;

/// Posts each event as JSON to the cloud endpoint. One that cannot be delivered is tried again with the next,
/// for as long as the queue keeps it. Without an endpoint it never starts, so it keeps and sends nothing.
class GooglePubSubAnalyticsPlatform final : public Tracked, public IAnalyticsPlatform {
public:
    /// Attempts in a row, the first included.
    static constexpr int MAX_RETRY_COUNT = 2;

    /// This many seconds in the background begin a new session.
    static constexpr int SESSION_TIMEOUT_DURATION = 300;

    GooglePubSubAnalyticsPlatform(std::string endPointUrl, std::string apiKey,
                                  Ref<ICoroutineManager> coroutineManager);

    bool isAvailable() const override { return !analyticsId_.empty(); }
    void Start(const std::string& analyticsId) override;
    void Stop() override;
    void Send(const AnalyticsEvent& event) override;
    void SwitchAccount(const std::string& userId) override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;

private:
    Corvantine::JsonText::JsonObject WireFormOf(const AnalyticsEvent& event) const;
    HttpRequest RequestFor(const QueuedAnalyticsEvent& event) const;
    Routine Deliver(std::shared_ptr<QueuedAnalyticsEvent> event);

    std::string endPointUrl_;

    /// Never to be logged.
    std::string apiKey_;
    Ref<ICoroutineManager> coroutineManager_;
    AnalyticsEventQueue analyticsEventQueue_;
    std::optional<DateTime> lastPauseTime_;
    std::string analyticsId_;
    std::string sessionId_;
};
