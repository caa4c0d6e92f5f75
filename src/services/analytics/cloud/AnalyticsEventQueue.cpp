/*
 * Keeps undelivered analytics events in memory and copies them to and from one preference entry as
 * a JSON array. Events enter at the back through `Append` or `Load`, so index 0 is the oldest, and
 * trimming relies on that order. The `isSending` flag of an event hides it from `GetWaitingEvents`
 * and protects it from trimming, but it is not stored.
 */
#include "services/analytics/cloud/AnalyticsEventQueue.h"

#include "foundation/json/Json.h"
#include "shell/settings/Prefs.h"

using namespace Corvantine::JsonText;

namespace {

constexpr PrefName StoredQueue = PrefName::GooglePubSubAnalyticsEventQueue;

} // namespace

const JsonValue* QueuedAnalyticsEvent::GetEventParam(GooglePubSubAnalyticsEventParameter parameter) const {
    return eventParams.Find(EnumName(parameter));
}

std::string_view QueuedAnalyticsEvent::GetText(GooglePubSubAnalyticsEventParameter parameter) const {
    const JsonValue* const value = GetEventParam(parameter);
    const std::string* const text = value ? value->As<std::string>() : nullptr;
    return text ? *text : std::string_view();
}

void AnalyticsEventQueue::Append(JsonObject eventParams) {
    events_.push_back(std::make_shared<QueuedAnalyticsEvent>());
    events_.back()->eventParams = std::move(eventParams);
}

AnalyticsEventQueue::Events AnalyticsEventQueue::GetWaitingEvents() const {
    // A copy of the pointers, so the caller can walk it while a delivery removes events from the
    // queue.
    Events waiting = events_;
    std::erase_if(waiting, [](const auto& event) { return event->isSending; });
    return waiting;
}

void AnalyticsEventQueue::RemoveExpiredQueuedEvents() {
    std::size_t newerEvents = 0;
    std::size_t newerTransactions = 0;
    // Walks from the newest down to index 1, so index 0 is never judged. With waiting events A,
    // transaction T, B and C, C stays as the newest, B goes, T stays as a transaction and A is
    // untouched.
    for (std::size_t index = events_.size(); index-- > MAX_OLDEST_EVENTS_IN_QUEUE;) {
        const bool isTransaction = events_[index]->eventName() == TRANSACTION_EVENT_NAME;
        const bool stays = events_[index]->isSending || newerEvents < MAX_NEWEST_EVENTS_IN_QUEUE ||
                           (isTransaction && newerTransactions < MAX_TRANSACTION_EVENTS_IN_QUEUE);
        if (stays) {
            ++newerEvents;
            if (isTransaction) ++newerTransactions;
        } else {
            events_[index] = nullptr;
        }
    }
    std::erase(events_, nullptr);
}

void AnalyticsEventQueue::Store() const {
    JsonArray stored;
    for (const auto& event : events_) stored.push_back(event->eventParams);
    Prefs::SetString(StoredQueue, Json::Serialize(std::move(stored)));
}

void AnalyticsEventQueue::Load() {
    JsonValue stored = Json::Deserialize(Prefs::GetString(StoredQueue).value_or(""));
    JsonArray* const elements = stored.As<JsonArray>();
    if (!elements) return;
    for (JsonValue& element : *elements) {
        if (JsonObject* const eventParams = element.As<JsonObject>()) {
            Append(std::move(*eventParams));
        } else if (!element.isNull()) {
            // Elements read before the bad one stay in the queue; a null element is merely
            // skipped.
            Prefs::DeletePref(StoredQueue);
            return;
        }
    }
}

void AnalyticsEventQueue::Clear() {
    events_.clear();
    Prefs::DeletePref(StoredQueue);
}
