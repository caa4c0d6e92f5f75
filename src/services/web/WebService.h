#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Names.h"
#include "foundation/json/JsonValue.h"
#include "foundation/saves/INodeSerializer.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/TypeInfo.h"
#include "player/account/ServerResultNodes.h"
#include "shell/settings/GameConstants.h"

class WebRequestSettingsDescription;

/// One game server: where its functions are, the key that it wants, and how long it is given. Every post
/// leaves the main thread, and its answer comes back on it, on the routine runner.
///
/// An answer is always a result record. One that could not be had (no connection, an error status, a reply
/// that cannot be read as the record asked for) is an empty record whose error is the connectivity error.
class WebService : public Tracked {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using NodeSerializer = Corvantine::Serialization::INodeSerializer<std::string>;

    WebService(std::string name, std::string url, std::string apiKey,
               Ref<WebRequestSettingsDescription> settingsDescription,
               Ref<ICoroutineManager> coroutineManager, Ref<NodeSerializer> nodeSerializer);
    virtual ~WebService();

    /// The key under which requests name it.
    const std::string& name() const { return name_; }
    const std::string& url() const { return url_; }

    /// The service's address followed directly by the function's name.
    std::string GetUrl(std::string_view endpoint) const;

    /// The body is the parameters as JSON text.
    template <std::derived_from<ServerResultNode> T>
    void Post(std::string endpoint, const Corvantine::JsonText::JsonObject& parameters, Headers headers,
              std::function<void(std::shared_ptr<T>)> callback) {
        PostText(std::move(endpoint), SerializeParameters(parameters), std::move(headers),
                 ReaderOf<T>(std::move(callback)));
    }

    /// The body is the described fields of `parameters`, by name.
    template <std::derived_from<ServerResultNode> T>
    void Post(std::string endpoint, Instance parameters, Headers headers,
              std::function<void(std::shared_ptr<T>)> callback) {
        PostText(std::move(endpoint), SerializeFields(parameters), std::move(headers),
                 ReaderOf<T>(std::move(callback)));
    }

private:
    /// The reply's text; none when there was no usable reply.
    using ReplyHandler = std::function<void(const std::optional<std::string>& text)>;

    static std::string SerializeParameters(const Corvantine::JsonText::JsonObject& parameters);
    static std::string SerializeFields(Instance parameters);

    template <class T>
    ReplyHandler ReaderOf(std::function<void(std::shared_ptr<T>)> callback) {
        return [this, callback = std::move(callback)](const std::optional<std::string>& text) {
            callback(Read<T>(text));
        };
    }

    template <class T>
    std::shared_ptr<T> Read(const std::optional<std::string>& text) {
        std::shared_ptr<T> reply;
        // A reply that cannot be read is no answer: it gets the retries of a lost connection, and cannot
        // hold the queue up.
        if (text) {
            try {
                reply = nodeSerializer_->template Deserialize<T>(*text);
                if (!reply) LogUnreadableReply("it names an abstract kind of record");
            } catch (const std::exception& failure) {
                LogUnreadableReply(failure.what());
            }
        }
        if (!reply) {
            reply = std::make_shared<T>();
            reply->error = std::string(GameConstants::CONNECTIVITY_ERROR);
        }
        return reply;
    }

    void LogUnreadableReply(std::string_view why) const;
    void PostText(std::string endpoint, std::string body, Headers headers, ReplyHandler onReply);
    Routine PostAsync(std::string endpoint, std::string parametersJson, Headers headers,
                      ReplyHandler onReply);

    std::string name_;
    std::string url_;

    /// Never to be logged.
    std::string apiKey_;
    Ref<WebRequestSettingsDescription> settingsDescription_;
    Ref<ICoroutineManager> coroutineManager_;
    Ref<NodeSerializer> nodeSerializer_;
};
