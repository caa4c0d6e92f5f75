/*
 * Binds the `costs` of a continue, on top of its base description's fields.
 */
#include "gameplay/boosters/ContinueDescription.h"

#include "host/core/TypeBuilder.h"

void ContinueDescription::Describe(TypeBuilder<ContinueDescription>& type) {
    type.Base<Description>().Field("costs", &ContinueDescription::costs);
}
