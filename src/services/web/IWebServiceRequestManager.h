#pragma once

#include <memory>

#include "shell/menus/WebServiceRequestInterfaces.h"

class WebService;
class WebServiceRequest;

/// The queue of requests to game servers: one in flight at a time, first in first out, kept across pauses
/// and restarts.
class IWebServiceRequestManager : public IWebServiceRequestEvents {
public:
    Event<> PauseEvent;
    Event<> ResumeEvent;

    /// Twice in a row the server could not be reached, so the queue has paused, with the request still at its
    /// head. `Resume` tries it again.
    Event<WebServiceRequest&> ConnectivityErrorEvent;

    virtual bool isRequestInProgress() const = 0;

    /// While disabled the queue stands still.
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    /// Dropped while the queue is stopped.
    virtual void AddRequest(std::shared_ptr<WebServiceRequest> request) = 0;

    /// Under its name, which no other may have.
    virtual void RegisterWebService(std::unique_ptr<WebService> webService) = 0;

    virtual void TryRestorePendingRequests() = 0;
    virtual void DeleteStoredPendingRequests() = 0;

    /// Runs again with an empty queue, and nothing stored.
    virtual void Reset() = 0;
    virtual void Resume() = 0;

    /// Stands still and keeps the queue.
    virtual void Pause() = 0;

    /// Empties the queue and turns new requests away until `Resume`.
    virtual void Stop() = 0;
    virtual void Destroy() = 0;
};
