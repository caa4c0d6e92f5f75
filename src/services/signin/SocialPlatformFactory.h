#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/services/IServiceLocator.h"
#include "services/signin/SocialPlatformManager.h"

/// Decides which sign-in platforms the game has: the phone's games service when a server client id is
/// configured, and nothing else. The game configures none, so it signs in nowhere.
namespace SocialPlatformFactory {

using Managers = std::vector<std::shared_ptr<SocialPlatformManager>>;

/// With the built-in server client id. The caller owns the managers, registers them and hands them to the
/// account manager.
Managers CreateManagers(const Corvantine::IServiceLocator& serviceLocator);

/// Those that are available, and the games service's while it activates, which takes a frame.
Managers CreateManagers(const Corvantine::IServiceLocator& serviceLocator, std::string_view serverClientId);

} // namespace SocialPlatformFactory
