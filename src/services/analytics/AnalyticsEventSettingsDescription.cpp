/*
 * Decides by the settings whether an event may be sent. The rules are tried in their listed order:
 * `IsMatching` compares the name and the listed parameters, and the rule that fits then answers by
 * its own flag and requirements. The `Describe` functions tie the fields to their names in the
 * settings.
 */
#include "services/analytics/AnalyticsEventSettingsDescription.h"

#include "host/core/TypeBuilder.h"

void AnalyticsEventParameterDescription::Describe(TypeBuilder<AnalyticsEventParameterDescription>& type) {
    type.Field("parameter", &AnalyticsEventParameterDescription::parameter)
        .Field("value", &AnalyticsEventParameterDescription::value);
}

void AnalyticsEventDescription::Describe(TypeBuilder<AnalyticsEventDescription>& type) {
    type.Field("name", &AnalyticsEventDescription::name)
        .Field("parameters", &AnalyticsEventDescription::parameters)
        .Field("isDisabled", &AnalyticsEventDescription::isDisabled)
        .Field("requirements", &AnalyticsEventDescription::requirements);
}

bool AnalyticsEventDescription::IsMatching(const AnalyticsEvent& event) const {
    const auto matches = [&](const AnalyticsEventParameterDescription& listed) {
        // Absent and null are alike here. Other values are compared as text and with case: a bool
        // true fits "True" but not "true", and the integer 5 fits "5".
        const AnalyticsEvent::Value& value = event.GetParam(listed.parameter);
        return value.isNull() ? listed.value.empty() : AnalyticsEvent::TextOf(value) == listed.value;
    };
    // A rule that lists no parameters fits each event of its name, as `all_of` holds for an empty
    // list.
    return name == event.eventName() && std::ranges::all_of(parameters, matches);
}

bool AnalyticsEventDescription::IsAnalyticsEventEnabled(const IRequirementContext* context) const {
    return !isDisabled && (!context || requirements.IsSatisfied(*context));
}

void AnalyticsEventSettingsDescription::Describe(TypeBuilder<AnalyticsEventSettingsDescription>& type) {
    type.Base<Description>().Field("analyticsEvents", &AnalyticsEventSettingsDescription::analyticsEvents);
}

bool AnalyticsEventSettingsDescription::IsAnalyticsEventEnabled(const AnalyticsEvent& event,
                                                                const IRequirementContext* context) const {
    for (const AnalyticsEventDescription& rule : analyticsEvents) {
        // A match that allows the event ends the search too, so a narrow rule has to stand before
        // a general one for the same name.
        if (rule.IsMatching(event)) return rule.IsAnalyticsEventEnabled(context);
    }
    return true;
}

void AnalyticsEventSettingsDescription::Check() const {
    for (const AnalyticsEventDescription& rule : analyticsEvents) rule.requirements.Check();
}
