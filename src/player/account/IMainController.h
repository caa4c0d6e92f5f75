#pragma once

#include "host/core/Event.h"

class LocalUser;

/// What the services hear from the controller that makes them.
class IMainController {
public:
    virtual ~IMainController() = default;

    /// The live user is in place, and the main menu is about to be loaded.
    Event<LocalUser&> UserReadyEvent;

    /// True when the app goes to the background; raised before anything else is done about it.
    Event<bool> BackgroundedEvent;
};
