#pragma once

#include "foundation/json/Json.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"

/// One event as the endpoint received it.
struct PostedEvent {
    explicit PostedEvent(std::string_view body)
        : members(*Corvantine::JsonText::Json::Deserialize(body).As<Corvantine::JsonText::JsonObject>()) {}

    /// The value as JSON text; empty when it is absent.
    std::string Json(std::string_view key) const {
        const auto* const value = members.Find(key);
        return value ? Corvantine::JsonText::Json::Serialize(*value) : "";
    }

    /// The same, but a text comes without its quotation marks.
    std::string operator[](std::string_view key) const {
        const auto* const value = members.Find(key);
        return value && value->As<std::string>() ? *value->As<std::string>() : Json(key);
    }

    std::string name() const { return (*this)["eventName"]; }

    /// In order, with spaces between.
    std::string keys() const {
        std::string all;
        for (const auto& member : members) all += (all.empty() ? "" : " ") + member.key;
        return all;
    }

    Corvantine::JsonText::JsonObject members;
};

/// An analytics service on loopback. While it lives, the environment points the game at it.
class AnalyticsEndpoint {
public:
    static constexpr const char* Path = "/quernstone-bouncer";
    static constexpr const char* Key = "notTheKeyOfAnyRealService";

    AnalyticsEndpoint() { Answer({}); }

    void Answer(LoopbackServer::Reply reply) { server.Serve(Path, std::move(reply)); }

    /// Waits for the requests in flight, so that the next frame finds their answers. False when there were
    /// none.
    static bool AwaitAnswers() {
        HttpClient& http = *Platform::Get().http;
        const auto areAnswered = [&] {
            http.Update();
            return !http.hasRequestsInFlight();
        };
        return http.hasRequestsInFlight() && Eventually(areAnswered);
    }

    /// What has arrived since the last call. Requests run side by side, so those of one frame come in any
    /// order.
    std::vector<PostedEvent> TakeEvents() {
        std::vector<PostedEvent> events;
        for (const auto requests = server.requests(); takenCount_ < requests.size(); ++takenCount_)
            events.emplace_back(requests[takenCount_].body);
        return events;
    }

    LoopbackServer server;

private:
    ScopedVariable url_{"GLIMMERWHARFS_ANALYTICS_URL", server.UrlOf(Path).c_str()};
    ScopedVariable key_{"GLIMMERWHARFS_ANALYTICS_KEY", Key};
    std::size_t takenCount_ = 0;
};
