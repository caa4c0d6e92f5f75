/*
 * Registers the timeout with the type builder under its own name.
 */
#include "services/web/WebRequestSettingsDescription.h"

#include "host/core/TypeBuilder.h"

void WebRequestSettingsDescription::Describe(TypeBuilder<WebRequestSettingsDescription>& type) {
    type.Field("timeout", &WebRequestSettingsDescription::timeout);
}
