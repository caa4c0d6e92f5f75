/*
 * Picks the social service anew on every call: the one given to SetActive wins, and without it
 * Platform's own is used. Active adds only the throw on null, so a caller that can do without asks
 * TryActive.
 */
#include "host/platform/SocialService.h"

#include "host/core/Exceptions.h"
#include "host/core/HostLocal.h"
#include "host/platform/Platform.h"

namespace {

/// Set once a game's own platform takes over from the device's.
constinit HostLocal<std::shared_ptr<SocialService>> active;

} // namespace

SocialService& Social::Active() {
    SocialService* const service = TryActive();
    if (!service) throw InvalidOperationException("This platform has no social service.");
    return *service;
}

SocialService* Social::TryActive() {
    return *active ? active->get() : Platform::Get().social.get();
}

void Social::SetActive(std::shared_ptr<SocialService> service) {
    *active = std::move(service);
}
