/*
 * Builds, stamps and stores one server call, whose arguments live in a single JSON object keyed by
 * name. The typed getters read that object and fall back to a default when a key is absent or
 * holds another JSON type. `ToString` and `FromString` carry three members between them; the
 * callback, the cancel flag and the answer are not among them. Before posting, `BeginSend` stamps
 * the parameters anew, so a request can be sent more than once.
 */
#include "services/web/WebServiceRequest.h"

#include "foundation/json/Json.h"
#include "foundation/time/TimeUtils.h"
#include "host/Application.h"
#include "host/core/Exceptions.h"
#include "host/platform/Device.h"
#include "host/platform/Platform.h"

using namespace Corvantine::JsonText;
using Corvantine::Time::TimeUtils::EPOCH;
using Corvantine::Time::TimeUtils::GetMillisecondsSinceEpoch;

WebServiceRequest::WebServiceRequest(std::string webServiceName, std::string endpointName, DateTime now,
                                     Callback callback)
    : webServiceName(std::move(webServiceName)),
      endpointName(std::move(endpointName)),
      callback(std::move(callback)) {
    // During construction the virtual `SetParameter` resolves to this class's own version, so an
    // override in a kind does not see this value.
    SetNow(now);
}

WebServiceRequest::~WebServiceRequest() = default;

std::string WebServiceRequest::ToString() const {
    return Json::Serialize(JsonObject{{std::string(PARAMETERS_KEY), parameters_},
                                      {std::string(FUNCTION_NAME_KEY), endpointName},
                                      {std::string(WEB_SERVICE_NAME_KEY), webServiceName}});
}

bool WebServiceRequest::FromString(std::string_view json) {
    const JsonValue value = Json::Deserialize(json);
    const JsonObject* const text = value.As<JsonObject>();
    const auto member = [&]<class T>(std::string_view key, T fallback) {
        const JsonValue* const found = text ? text->Find(key) : nullptr;
        // A member of the wrong type counts as absent: a number under the function key gives an
        // empty `endpointName`.
        const T* const typed = found ? found->As<T>() : nullptr;
        return typed ? *typed : fallback;
    };
    parameters_ = member(PARAMETERS_KEY, JsonObject());
    endpointName = member(FUNCTION_NAME_KEY, std::string());
    webServiceName = member(WEB_SERVICE_NAME_KEY, std::string());
    return text != nullptr;
}

bool WebServiceRequest::Cancel() {
    if (isCanceled_) return true;
    if (!isCancelable()) return false;
    RemoveCallback();
    isCanceled_ = true;
    return true;
}

void WebServiceRequest::SetParameter(std::string_view name, JsonValue value) {
    parameters_[name] = std::move(value);
}

const JsonValue* WebServiceRequest::GetParameter(std::string_view name) const {
    return parameters_.Find(name);
}

std::string WebServiceRequest::method() const {
    const JsonValue* const value = GetParameter(METHOD);
    const std::string* const text = value ? value->As<std::string>() : nullptr;
    return text ? *text : std::string();
}

DateTime WebServiceRequest::now() const {
    const JsonValue* const value = GetParameter(NOW);
    const std::int64_t* const milliseconds = value ? value->As<std::int64_t>() : nullptr;
    return milliseconds ? EPOCH + Duration::FromMilliseconds(*milliseconds) : EPOCH;
}

void WebServiceRequest::SetNow(DateTime now) {
    SetParameter(NOW, GetMillisecondsSinceEpoch(now));
}

bool WebServiceRequest::isPendingRequest() const {
    const JsonValue* const value = GetParameter(IS_PENDING_REQUEST);
    const bool* const truth = value ? value->As<bool>() : nullptr;
    return truth && *truth;
}

void WebServiceRequest::AddCommonParameters(int balanceVersion,
                                            std::span<const JsonObject> experimentSegments) {
    if (!HasParameter(BALANCE_VERSION_FULL)) {
        const std::string& version = Application::Get().version;
        const std::size_t first = version.find('.');
        if (first == std::string::npos)
            throw InvalidOperationException("The application's version \"" + version +
                                            "\" has no second part, as in \"2.15.3\".");
        // With "2.15.3" and balance version 40 the parameter becomes "2.15:40". For "2.15" there
        // is no second dot, and `substr` with `npos` takes the whole text.
        const std::size_t second = version.find('.', first + 1);
        SetParameter(BALANCE_VERSION_FULL, version.substr(0, second) + ":" + std::to_string(balanceVersion));
    }
    if (!experimentSegments.empty())
        SetParameter(EXPERIMENT_SEGMENTS, JsonArray(experimentSegments.begin(), experimentSegments.end()));
}

unsigned WebServiceRequest::BeginSend(DateTime now) {
    // The old answer has to go first: `isCompleted` looks only at this pointer, and a retry would
    // otherwise seem answered at once.
    result = nullptr;
    sendTime = now;
    SetParameter(CLIENT_VERSION, Application::Get().version);
    SetParameter(SEND_TIME, GetMillisecondsSinceEpoch(now));
    SetParameter(PLATFORM, EnumName(Platform::Get().device->facts().platform));
    // The reply handler keeps this number and compares it with the count. When send 2 is out, a
    // late reply to send 1 no longer matches and is ignored.
    return ++sendCount_;
}
