/*
 * Registers the support address as a field, on top of what Description registers.
 */
#include "shell/settings/AppConfigurationDescription.h"

#include "host/core/TypeBuilder.h"

void AppConfigurationDescription::Describe(TypeBuilder<AppConfigurationDescription>& type) {
    type.Base<Description>().Field("supportEmailAddress", &AppConfigurationDescription::supportEmailAddress);
}
