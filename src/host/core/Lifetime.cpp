#include "host/core/Lifetime.h"

#include <limits>
#include <vector>

#include "host/core/LiveTrackedCount.h"

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
    std::size_t retired = 0;
};

/// Never destroyed, so that objects with static storage can end their lifetimes in any order.
Slots& slots() {
    static Slots* const instance = new Slots;
    return *instance;
}

} // namespace

// Slot 0 belongs to no object: it matches the endless lifetime, and never the default one.
constinit const std::uint32_t* Lifetime::generations_ = &Lifetime::EndlessGeneration;

Lifetime Lifetime::Begin() {
    auto& [generations, free, retired] = slots();
    if (free.empty()) {
        if (generations.empty()) generations.push_back(EndlessGeneration);
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        generations_ = generations.data();
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    return {slot, generations[slot]};
}

void Lifetime::End() const {
    if (!isAlive()) return;
    auto& [generations, free, retired] = slots();
    // A slot that has run out of generations is retired, so an old handle can never come back to life.
    if (++generations[slot_] != std::numeric_limits<std::uint32_t>::max()) {
        free.push_back(slot_);
    } else {
        ++retired;
    }
}

std::size_t LiveTrackedCount() {
    const auto& [generations, free, retired] = slots();
    // Less slot 0, which belongs to no object.
    return generations.empty() ? 0 : generations.size() - 1 - free.size() - retired;
}
