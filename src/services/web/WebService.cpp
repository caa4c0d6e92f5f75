/*
 * Sends a post to the game server and hands the reply's text back. The Post templates build the
 * body with SerializeParameters or SerializeFields, then PostText starts PostAsync on the
 * coroutine manager. PostAsync sets the headers, waits for the exchange and ends in onReply, where
 * the handler from ReaderOf turns the text, or its absence, into a record for the caller.
 */
#include "services/web/WebService.h"

#include <algorithm>
#include <cctype>

#include "foundation/json/Json.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/converters/ContainerConverters.h"
#include "foundation/json/converters/ScalarConverters.h"
#include "foundation/routines/ICoroutineManager.h"
#include "host/core/Log.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"
#include "services/web/WebRequestSettingsDescription.h"

namespace {

// HTTP header names are case-insensitive, so "content-type" and "Content-Type" are the same
// header.
bool IsSameHeader(std::string_view a, std::string_view b) {
    // The cast matters because std::tolower is undefined for negative values other than EOF, and a
    // plain char may be negative.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

/// Replaces a header of that name, whatever its case, or adds it last.
void SetHeader(WebService::Headers& headers, std::string name, std::string value) {
    // Removes every match, so one header of that name remains. The name is moved only afterwards,
    // as the comparison still needs it.
    std::erase_if(headers, [&](const auto& header) { return IsSameHeader(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
}

} // namespace

WebService::WebService(std::string name, std::string url, std::string apiKey,
                       Ref<WebRequestSettingsDescription> settingsDescription,
                       Ref<ICoroutineManager> coroutineManager, Ref<NodeSerializer> nodeSerializer)
    : name_(std::move(name)),
      url_(std::move(url)),
      apiKey_(std::move(apiKey)),
      settingsDescription_(settingsDescription),
      coroutineManager_(coroutineManager),
      nodeSerializer_(nodeSerializer) {}

WebService::~WebService() = default;

std::string WebService::GetUrl(std::string_view endpoint) const {
    // No slash is put in between: "host/api" and "login" give "host/apilogin", so one of the two
    // has to bring it.
    return url_ + std::string(endpoint);
}

std::string WebService::SerializeParameters(const Corvantine::JsonText::JsonObject& parameters) {
    return Corvantine::JsonText::Json::Serialize(parameters);
}

std::string WebService::SerializeFields(Instance parameters) {
    using namespace Corvantine::JsonText;
    // Built anew for each call, so posts share no serializer state.
    JsonSerializer serializer(std::make_shared<JsonConverterResolver>(JsonConverterResolver::Converters{
        std::make_shared<ArrayJsonConverter>(),
        std::make_shared<EnumJsonConverter>(),
        std::make_shared<DateTimeJsonConverter>(),
        std::make_shared<NullableJsonConverter>(),
        std::make_shared<DictionaryJsonConverter>(),
    }));
    JsonObject fields;
    serializer.PrepareJsonDictionary(fields, parameters);
    return Json::Serialize(fields);
}

void WebService::LogUnreadableReply(std::string_view why) const {
    Log::Warning("[WebService.PostAsync] The reply of {} could not be read, so it counts as no reply: {}",
                 url_, why);
}

void WebService::PostText(std::string endpoint, std::string body, Headers headers, ReplyHandler onReply) {
    coroutineManager_->StartCoroutine(
        PostAsync(std::move(endpoint), std::move(body), std::move(headers), std::move(onReply)));
}

// The parameters are taken by value because a coroutine keeps such copies in its own frame across
// the co_await; references could outlive what the caller passed.
Routine WebService::PostAsync(std::string endpoint, std::string parametersJson, Headers headers,
                              ReplyHandler onReply) {
    // Set after the caller's headers have come in, so these two values win over any that the
    // caller gave. Both must be in place before the headers are moved into the request.
    SetHeader(headers, "Content-Type", "application/json");
    SetHeader(headers, "X-API-Key", apiKey_);
    // Without a settings description the timeout is 0, which sets no limit; a description with 30
    // gives 30 seconds.
    const HttpRequest request{
        .method = HttpMethod::Post,
        .url = GetUrl(endpoint),
        .headers = std::move(headers),
        .body = std::move(parametersJson),
        .timeoutSeconds = settingsDescription_ ? static_cast<float>(settingsDescription_->timeout) : 0,
        // The key goes to this server and no other.
        .redirectLimit = 0};
    const Task<HttpResponse> exchange = Platform::Get().http->Send(request);
    const HttpResponse response = co_await exchange;
    // A connection that failed and an error status alike leave no answer to read.
    std::optional<std::string> text;
    // A successful reply with an empty body still counts as text and goes to the deserializer;
    // only a failed exchange leaves the optional empty.
    if (response.succeeded()) text = response.body;
    // Called with or without text, so the caller's callback hears of failures too.
    onReply(text);
}
