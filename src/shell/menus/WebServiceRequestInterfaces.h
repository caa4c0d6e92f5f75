#pragma once

#include "host/core/Event.h"

/// What the shell hears of the queue of web-service requests. The queue itself stands on the services floor,
/// and implements this.
class IWebServiceRequestEvents {
public:
    virtual ~IWebServiceRequestEvents() = default;

    /// A request has had its answer, so the server can be reached again.
    Event<> RequestCompletedEvent;
};

/// Whoever owns that queue and sets it going again once it has paused itself on a connectivity error: the
/// main controller.
class IWebServiceRequestResumer {
public:
    virtual ~IWebServiceRequestResumer() = default;

    /// Does nothing without a queue, or while it runs.
    virtual void TryResumeWebServiceRequestManager() = 0;
};
