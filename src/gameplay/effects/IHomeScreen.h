#pragma once

#include "host/core/Event.h"

/// What flying rewards need to know of the home screen: they wait until there is a harbour to fly over.
class IHomeScreen {
public:
    virtual ~IHomeScreen() = default;

    /// Raised each time the screen has taken over a newly loaded area.
    Event<> AreaReady;

    /// It has an area view, and that view is ready.
    virtual bool isAreaReady() const = 0;
};
