#pragma once

#include <typeinfo>

#include "host/core/Exceptions.h"
#include "host/core/Ref.h"

namespace Corvantine {

class ServiceNotFoundException : public Exception {
public:
    explicit ServiceNotFoundException(const std::type_info& serviceType);

    const std::type_info& ServiceType() const { return *serviceType_; }

private:
    const std::type_info* serviceType_;
};

/// How the parts of the game find each other. A service answers to its class, its bases and its interfaces;
/// where several do, the one registered first wins.
class IServiceLocator : public Tracked {
public:
    /// Throws `ServiceNotFoundException` when there is none.
    template <class TService>
    Ref<TService> GetService() const {
        const Ref<TService> service = GetServiceOrDefault<TService>();
        if (!service) throw ServiceNotFoundException(typeid(TService));
        return service;
    }

    template <class TService>
    Ref<TService> GetServiceOrDefault() const {
        const auto isMatch = [](const Tracked& service) {
            return dynamic_cast<const TService*>(&service) != nullptr;
        };
        return FindFirst(isMatch).template As<TService>();
    }

private:
    virtual Ref<Tracked> FindFirst(bool (*isMatch)(const Tracked&)) const = 0;
};

/// Anything that needs services. It takes them in this call and keeps them.
class IServiceConsumer {
public:
    virtual ~IServiceConsumer() = default;

    virtual void AssignServices(IServiceLocator& serviceLocator) = 0;
};

} // namespace Corvantine
