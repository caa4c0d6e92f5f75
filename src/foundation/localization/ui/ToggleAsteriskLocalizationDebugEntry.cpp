/*
 * Offers OnTap as a bindable operation and fetches the localisation that it toggles, so
 * AssignServices must run before the first tap.
 */
#include "foundation/localization/ui/ToggleAsteriskLocalizationDebugEntry.h"

#include "host/core/TypeBuilder.h"

void ToggleAsteriskLocalizationDebugEntry::Describe(TypeBuilder<ToggleAsteriskLocalizationDebugEntry>& type) {
    type.Operation("OnTap", &ToggleAsteriskLocalizationDebugEntry::OnTap);
}

void ToggleAsteriskLocalizationDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    localization_ = serviceLocator.GetService<ILocalization>();
}
