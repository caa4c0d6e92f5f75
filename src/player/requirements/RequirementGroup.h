#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/helpers/OfType.h"
#include "host/core/Enum.h"
#include "player/requirements/IRequirementContext.h"

/// A condition in balance data, on which a task or a tutorial waits.
struct Requirement {
    virtual ~Requirement() = default;

    virtual bool IsSatisfied(const IRequirementContext& requirementContext) const = 0;

    /// Throws when it does not say what it is about.
    virtual void Check() const = 0;
};

enum class RequirementGroupType { And = 0, Or = 1 };
ENUM_NAMES(RequirementGroupType, And, Or)

namespace RequirementsHelper {

/// Asks in order, and no further than it must. An empty list is satisfied, whichever the type.
template <class T>
bool IsSatisfied(const IRequirementContext& context, RequirementGroupType type,
                 const std::vector<std::shared_ptr<T>>& requirements) {
    const auto holds = [&](const auto& requirement) { return requirement->IsSatisfied(context); };
    return type == RequirementGroupType::Or && !requirements.empty()
               ? std::ranges::any_of(requirements, holds)
               : std::ranges::all_of(requirements, holds);
}

} // namespace RequirementsHelper

struct RequirementGroup : Requirement {
    static void Describe(TypeBuilder<RequirementGroup>& builder);

    bool IsSatisfied(const IRequirementContext& requirementContext) const override;
    void Check() const override;

    /// In this group's own list or, failing that, in the groups within it. Null when there is none.
    template <class T>
    const T* FindRequirement() const {
        if (const T* const own = FirstOfType<const T>(requirements)) return own;
        for (const RequirementGroup* const group : OfType<const RequirementGroup>(requirements)) {
            if (const T* const nested = group->FindRequirement<T>()) return nested;
        }
        return nullptr;
    }

    RequirementGroupType type = RequirementGroupType::And;
    std::vector<std::shared_ptr<Requirement>> requirements;
};
