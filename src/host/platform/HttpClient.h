#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Bytes.h"
#include "host/core/Task.h"

enum class HttpMethod { Head, Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;

    /// For the whole exchange. 0 sets no limit, though a connection that stays silent is still given up.
    float timeoutSeconds = 0;

    /// A request with headers of its own follows none, so that a key never reaches another server.
    int redirectLimit = 8;

    /// Called on the main thread with the fraction of the reply that has arrived.
    std::function<void(float)> onProgress;
};

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;

    /// Why the request failed, for the log; empty on a status from 200 to 299.
    std::string error;

    /// The reply came but could not be taken in, as one larger than the client allows: `status` is the
    /// server's, and there is no body.
    bool isProcessingError = false;

    bool succeeded() const { return error.empty(); }
    bool isConnectionError() const { return status == 0; }
};

/// HTTP and HTTPS, with certificates verified. Nothing here ever blocks a frame or the quit.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The task never fails: a request that does gives a response with an error.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;

    /// Finishes the tasks of the requests that have ended. The host calls this every frame.
    virtual void Update() = 0;

    virtual bool hasRequestsInFlight() const = 0;
};
