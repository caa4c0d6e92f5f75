#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Bytes.h"

/// A real HTTP server on a free port of this machine.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        Bytes body;
    };

    struct Reply {
        enum class Fault { None, StaysSilent, BreaksOffHalfway };

        int status = 200;
        std::map<std::string, std::string> headers;
        Bytes body;
        Fault fault = Fault::None;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// For a path such as "/catalog".
    std::string UrlOf(std::string_view path) const;

    /// Sets what every request for a path gets from now on. Other paths get 404.
    void Serve(const std::string& path, Reply reply);

    /// All that have arrived, the oldest first.
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};
