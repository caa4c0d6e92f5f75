/*
 * Manages the subscriber list that a raise walks. Adding and removing both go through
 * `EntriesToChange`, which copies the list first if a raise still shares it, so the raise's
 * iteration stays valid.
 */
#include "host/core/Event.h"

#include <algorithm>

void EventBase::Unsubscribe(Owner owner) {
    if (!entries_) return;
    std::erase_if(EntriesToChange(), [&](const Entry& entry) { return entry.owner == owner.lifetime; });
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (!entries_) return;
    std::erase_if(EntriesToChange(), [&](const Entry& entry) { return entry.id == subscription; });
}

bool EventBase::hasSubscribers() const {
    // Entries of dead owners can linger until a sweep, so a list that is not empty proves nothing.
    return entries_ && std::ranges::any_of(*entries_, &Lifetime::isAlive, &Entry::owner);
}

Subscription EventBase::Add(Lifetime owner, std::shared_ptr<const void> handler) {
    Entries& entries = EntriesToChange();
    // Sweeping only when the list is full keeps both the cost and the number of dead entries bounded.
    if (entries.size() == entries.capacity()) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner.isAlive(); });
    }
    // Counting up before use makes the first id 1, which keeps 0 for `Subscription::None`.
    return entries.emplace_back(Entry{owner, Subscription(++lastId_), std::move(handler)}).id;
}

EventBase::Entries& EventBase::EntriesToChange() {
    if (!entries_) {
        entries_ = std::make_shared<Entries>();
    } else if (entries_.use_count() > 1) {
        entries_ = std::make_shared<Entries>(*entries_);
    }
    return *entries_;
}
