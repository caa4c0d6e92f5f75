/*
 * Lets a group act as one requirement: the answer comes from the shared helper, and the check
 * walks down into nested groups, since a group is itself a requirement.
 */
#include "player/requirements/RequirementGroup.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"

void RequirementGroup::Describe(TypeBuilder<RequirementGroup>& builder) {
    builder.Base<Requirement>()
        .Field("type", &RequirementGroup::type)
        .Field("requirements", &RequirementGroup::requirements);
}

bool RequirementGroup::IsSatisfied(const IRequirementContext& requirementContext) const {
    return RequirementsHelper::IsSatisfied(requirementContext, type, requirements);
}

void RequirementGroup::Check() const {
    for (const auto& requirement : requirements) {
        // This test comes first because the call below, like the helper behind IsSatisfied,
        // dereferences the entry.
        if (!requirement) throw ArgumentException("a group of requirements has an empty entry");
        requirement->Check();
    }
}
