#pragma once

#include <memory>
#include <vector>

#include "foundation/json/JsonValue.h"

/// The keys that the cloud platform adds to an event's own.
enum class GooglePubSubAnalyticsEventParameter {
    eventName,
    eventTimestamp,
    eventUUID,
    isDeveloper,
    sessionID,
    userID
};
ENUM_NAMES(GooglePubSubAnalyticsEventParameter, eventName, eventTimestamp, eventUUID, isDeveloper, sessionID,
           userID)

struct QueuedAnalyticsEvent {
    /// The body of its request.
    Corvantine::JsonText::JsonObject eventParams;
    bool isSending = false;

    /// Null when it is absent.
    const Corvantine::JsonText::JsonValue* GetEventParam(GooglePubSubAnalyticsEventParameter parameter) const;

    // Empty when absent or not a text.
    std::string_view eventName() const { return GetText(GooglePubSubAnalyticsEventParameter::eventName); }
    std::string_view eventUUID() const { return GetText(GooglePubSubAnalyticsEventParameter::eventUUID); }

private:
    std::string_view GetText(GooglePubSubAnalyticsEventParameter parameter) const;
};

/// The events that have not been delivered, the oldest first. A long time offline must not fill the device,
/// so it keeps only the first, the last and the latest transactions.
class AnalyticsEventQueue {
public:
    using Events = std::vector<std::shared_ptr<QueuedAnalyticsEvent>>;

    static constexpr std::string_view TRANSACTION_EVENT_NAME = "transaction";
    static constexpr std::size_t MAX_TRANSACTION_EVENTS_IN_QUEUE = 10;
    static constexpr std::size_t MAX_OLDEST_EVENTS_IN_QUEUE = 1;
    static constexpr std::size_t MAX_NEWEST_EVENTS_IN_QUEUE = 1;

    void Append(Corvantine::JsonText::JsonObject eventParams);
    void Remove(const std::shared_ptr<QueuedAnalyticsEvent>& event) { std::erase(events_, event); }

    /// Those that are not being sent.
    Events GetWaitingEvents() const;

    /// Leaves alone what is being sent.
    void RemoveExpiredQueuedEvents();

    /// Writes every event to the preferences. One that arrives after this is sent again by the next run,
    /// under the same id.
    void Store() const;

    /// Appends what was stored, as far as it can be read.
    void Load();

    /// Also forgets what was stored.
    void Clear();

private:
    Events events_;
};
