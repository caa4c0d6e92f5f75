/*
 * Keeps the registered services in one list, refusing nulls and duplicates before anything is
 * added, and answers a lookup with the first live entry that matches.
 */
#include "foundation/services/ServiceLocator.h"

#include <algorithm>

namespace Corvantine {

void ServiceLocator::Register(const Ref<Tracked>& service) {
    if (Find(service) != services_.end())
        throw InvalidOperationException("The service is already registered.");
    services_.push_back({service, nullptr});
}

void ServiceLocator::Register(std::shared_ptr<Tracked> service) {
    // The other overload makes the checks and throws before ownership is taken. Once it returns,
    // the new entry is the last one, so `back()` is where the owner belongs.
    Register(Ref(service.get()));
    services_.back().kept = std::move(service);
}

bool ServiceLocator::Unregister(const Ref<Tracked>& service) {
    const auto entry = Find(service);
    if (entry == services_.end()) return false;
    // Let go of it only once the list is whole again, as its destructor may look at the list.
    const std::shared_ptr<Tracked> kept = std::move(entry->kept);
    services_.erase(entry);
    return true;
}

Ref<Tracked> ServiceLocator::FindFirst(bool (*isMatch)(const Tracked&)) const {
    for (const Entry& entry : services_) {
        // The entry of a destroyed service stays in the list, so the reference is tested before it
        // is followed.
        if (entry.service && isMatch(*entry.service)) return entry.service;
    }
    return {};
}

std::vector<ServiceLocator::Entry>::iterator ServiceLocator::Find(const Ref<Tracked>& service) {
    if (!service) throw ArgumentNullException("service");
    return std::ranges::find(services_, service, &Entry::service);
}

} // namespace Corvantine
