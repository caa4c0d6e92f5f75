#pragma once

#include <optional>

#include "foundation/json/JsonValue.h"
#include "host/core/Ref.h"
#include "services/analytics/AnalyticsEventName.h"
#include "services/analytics/AnalyticsEventParameter.h"

class AnalyticsSuite;

/// Something that happened, with its parameters in the order in which they were first set.
class AnalyticsEvent {
public:
    using Value = Corvantine::JsonText::JsonValue;
    using Dictionary = Corvantine::JsonText::JsonObject;

    explicit AnalyticsEvent(AnalyticsEventName eventName) : eventName_(eventName) {}

    /// The parameters of `other` under another name.
    AnalyticsEvent(const AnalyticsEvent& other, AnalyticsEventName newName);

    /// What `Send` goes through.
    Ref<AnalyticsSuite> analyticsSuite;

    AnalyticsEventName eventName() const { return eventName_; }

    /// A parameter that is there already keeps its place.
    AnalyticsEvent& AddParam(AnalyticsEventParameter key, Value value);

    /// Null when it is absent.
    const Value& GetParam(AnalyticsEventParameter key) const;
    bool ContainsParam(AnalyticsEventParameter key) const;

    /// An absent parameter counts as 0; one that is no integer throws.
    void IncrementParam(AnalyticsEventParameter key, int add);
    void IncrementParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other);
    void CopyParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other);
    void CopyNullCheckedParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other);

    /// The parameters as they go on the wire, where a bool is "True" or "False". The first call fixes them.
    const Dictionary& eventParams() const;

    /// Throws unless `analyticsSuite` is set.
    void Send() const;

    /// How a value that is not null is written in the analytics settings.
    static std::string TextOf(const Value& value);

private:
    Dictionary ConvertParams() const;
    int GetIntParam(AnalyticsEventParameter key) const;

    AnalyticsEventName eventName_;
    Dictionary parameters_;
    mutable std::optional<Dictionary> convertedParameters_;
};
