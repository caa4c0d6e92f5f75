/*
 * The overload without an id passes the built-in one to the other, which makes the decision, so
 * both follow one path.
 */
#include "services/signin/SocialPlatformFactory.h"

#include "foundation/routines/ICoroutineManager.h"
#include "services/signin/GooglePlayGameServicesSocialPlatformManager.h"
#include "shell/settings/GameConstants.h"

SocialPlatformFactory::Managers SocialPlatformFactory::CreateManagers(
    const Corvantine::IServiceLocator& serviceLocator) {
    return CreateManagers(serviceLocator, GameConstants::GOOGLE_PLAY_GAMES_SERVER_CLIENT_ID);
}

SocialPlatformFactory::Managers SocialPlatformFactory::CreateManagers(
    const Corvantine::IServiceLocator& serviceLocator, std::string_view serverClientId) {
    const auto coroutineManager = serviceLocator.GetService<Corvantine::ICoroutineManager>();
    Managers managers;
    if (!serverClientId.empty()) {
        const auto googlePlay = std::make_shared<GooglePlayGameServicesSocialPlatformManager>(
            std::string(serverClientId), coroutineManager);
        // Activation waits a frame, so isAvailable() is still false just after construction, while
        // isActivating() is already true. Testing availability alone would leave the new manager
        // out of the list.
        if (googlePlay->isAvailable() || googlePlay->isActivating()) managers.push_back(googlePlay);
    }
    return managers;
}
