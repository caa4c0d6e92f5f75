#pragma once

#include "foundation/descriptions/Description.h"
#include "player/requirements/RequirementGroup.h"
#include "services/analytics/AnalyticsEvent.h"

struct AnalyticsEventParameterDescription {
    static void Describe(TypeBuilder<AnalyticsEventParameterDescription>& type);

    AnalyticsEventParameter parameter{};

    /// Empty also matches an event that has no such parameter.
    std::string value;
};

/// A rule for the events of one name whose parameters have the listed values.
struct AnalyticsEventDescription {
    static void Describe(TypeBuilder<AnalyticsEventDescription>& type);

    AnalyticsEventName name = AnalyticsEventName::Undefined;
    std::vector<AnalyticsEventParameterDescription> parameters;
    bool isDisabled = false;
    RequirementGroup requirements;

    bool IsMatching(const AnalyticsEvent& event) const;

    /// Without a context the requirements are not asked.
    bool IsAnalyticsEventEnabled(const IRequirementContext* context) const;
};

/// Which events are sent. The first rule that matches decides, and an event that matches none is sent.
class AnalyticsEventSettingsDescription final : public Description {
public:
    static void Describe(TypeBuilder<AnalyticsEventSettingsDescription>& type);

    std::vector<AnalyticsEventDescription> analyticsEvents;

    bool IsAnalyticsEventEnabled(const AnalyticsEvent& event, const IRequirementContext* context) const;

    void Check() const override;
};
