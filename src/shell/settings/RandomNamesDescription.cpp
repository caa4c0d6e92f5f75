/*
 * Makes a full name from two independent picks, joined by a space.
 */
#include "shell/settings/RandomNamesDescription.h"

#include "foundation/helpers/RandomUtils.h"
#include "host/core/TypeBuilder.h"

void RandomNamesDescription::Describe(TypeBuilder<RandomNamesDescription>& type) {
    type.Base<Description>()
        .Field("firstNames", &RandomNamesDescription::firstNames)
        .Field("lastNames", &RandomNamesDescription::lastNames);
}

std::string RandomNamesDescription::GenerateRandomFullName() const {
    // Picking the first name in its own statement fixes the order of the two picks, which a single
    // expression would leave open.
    const std::string firstName = RandomUtils::PickRandom(firstNames);
    return firstName + " " + RandomUtils::PickRandom(lastNames);
}
