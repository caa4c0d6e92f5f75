/*
 * Holds the parameters of one event under their names as text, and turns them into the form that
 * is sent. Increments and copies all end in `AddParam`, while `eventParams` converts everything
 * once and keeps the result. An event therefore has to be complete before that call: what is added
 * later shows in `GetParam` but not in the converted copy.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "foundation/json/Json.h"
#include "host/core/Exceptions.h"
#include "services/analytics/AnalyticsSuite.h"

// Neither the suite nor the converted copy comes along, so `analyticsSuite` has to be set again
// before `Send`.
AnalyticsEvent::AnalyticsEvent(const AnalyticsEvent& other, AnalyticsEventName newName)
    : eventName_(newName), parameters_(other.parameters_) {}

AnalyticsEvent& AnalyticsEvent::AddParam(AnalyticsEventParameter key, Value value) {
    parameters_[EnumName(key)] = std::move(value);
    return *this;
}

const AnalyticsEvent::Value& AnalyticsEvent::GetParam(AnalyticsEventParameter key) const {
    // The result is a reference, so the null for an absent key has to outlive the call.
    static const Value absent;
    const Value* const value = parameters_.Find(EnumName(key));
    return value ? *value : absent;
}

bool AnalyticsEvent::ContainsParam(AnalyticsEventParameter key) const {
    return parameters_.Find(EnumName(key)) != nullptr;
}

void AnalyticsEvent::IncrementParam(AnalyticsEventParameter key, int add) {
    AddParam(key, std::int64_t{GetIntParam(key)} + add);
}

void AnalyticsEvent::IncrementParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other) {
    // A key that `other` lacks is not created here, while one that it holds as null counts as 0
    // and is.
    if (other.ContainsParam(key)) IncrementParam(key, other.GetIntParam(key));
}

void AnalyticsEvent::CopyParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other) {
    // An absent parameter arrives as null and replaces the value here; `CopyNullCheckedParamFrom`
    // keeps the old value instead.
    AddParam(key, other.GetParam(key));
}

void AnalyticsEvent::CopyNullCheckedParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other) {
    if (!other.GetParam(key).isNull()) CopyParamFrom(key, other);
}

const AnalyticsEvent::Dictionary& AnalyticsEvent::eventParams() const {
    if (!convertedParameters_) convertedParameters_ = ConvertParams();
    return *convertedParameters_;
}

void AnalyticsEvent::Send() const {
    // The suite takes a copy, so what it and its listeners add does not come back to this event.
    analyticsSuite->Send(*this);
}

std::string AnalyticsEvent::TextOf(const Value& value) {
    // Text is returned bare, as serializing it would put it in quotes.
    if (const auto* const text = value.As<std::string>()) return *text;
    if (const auto* const truth = value.As<bool>()) return *truth ? "True" : "False";
    return Corvantine::JsonText::Json::Serialize(value);
}

AnalyticsEvent::Dictionary AnalyticsEvent::ConvertParams() const {
    Dictionary converted;
    converted.Reserve(parameters_.size());
    for (const auto& [key, value] : parameters_)
        converted[key] = value.As<bool>() ? Value(TextOf(value)) : value;
    return converted;
}

int AnalyticsEvent::GetIntParam(AnalyticsEventParameter key) const {
    const Value& value = GetParam(key);
    if (value.isNull()) return 0;
    if (const auto* const number = value.As<std::int64_t>()) return static_cast<int>(*number);
    throw InvalidCastException(fmt::format("The analytics parameter {} is not an integer.", EnumName(key)));
}
