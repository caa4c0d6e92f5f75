#pragma once

#include <memory>
#include <vector>

#include "foundation/services/IServiceLocator.h"

namespace Corvantine {

/// The services in the order they were registered. One that has been destroyed is no longer found.
class ServiceLocator final : public IServiceLocator {
public:
    /// Registers a service that its maker goes on owning.
    void Register(const Ref<Tracked>& service);

    /// Registers an object that the locator keeps alive, such as one handed from a scene to the next.
    void Register(std::shared_ptr<Tracked> service);

    /// Whether it was there.
    bool Unregister(const Ref<Tracked>& service);

private:
    struct Entry {
        Ref<Tracked> service;
        std::shared_ptr<Tracked> kept;
    };

    Ref<Tracked> FindFirst(bool (*isMatch)(const Tracked&)) const override;
    std::vector<Entry>::iterator Find(const Ref<Tracked>& service);

    std::vector<Entry> services_;
};

} // namespace Corvantine
