/*
 * Plain data types for the conditions that balance data can name, each holding its subject and,
 * except for tasks, the state wanted of it. They derive from Requirement, so a group can mix them
 * freely and nest them under And or Or.
 */
#pragma once

#include "host/core/Ref.h"
#include "player/requirements/RequirementGroup.h"

// All but the first can also ask for the opposite: a level not yet completed, a view not shown.

struct DecorationTaskCompletedRequirement final : Requirement {
    static void Describe(TypeBuilder<DecorationTaskCompletedRequirement>& type);

    bool IsSatisfied(const IRequirementContext& context) const override;
    void Check() const override;

    // Must be set before IsSatisfied, which dereferences it; Check throws when it is null.
    Ref<DecorationAreaTaskDescription> taskDescription;
};

struct LevelCompletedRequirement final : Requirement {
    static void Describe(TypeBuilder<LevelCompletedRequirement>& type);

    bool IsSatisfied(const IRequirementContext& context) const override;
    void Check() const override;

    Ref<BaseLevelDescription> levelDescription;
    // The state that satisfies the condition. Left at false, it asks for a level that is not
    // completed; set it to true to wait for completion.
    bool isCompleted = false;
};

struct LevelActiveRequirement final : Requirement {
    static void Describe(TypeBuilder<LevelActiveRequirement>& type);

    bool IsSatisfied(const IRequirementContext& context) const override;
    void Check() const override;

    Ref<BaseLevelDescription> levelDescription;
    bool isActive = false;
};

struct TutorialCompletedRequirement final : Requirement {
    static void Describe(TypeBuilder<TutorialCompletedRequirement>& type);

    bool IsSatisfied(const IRequirementContext& context) const override;
    void Check() const override;

    Ref<TutorialDescription> tutorialDescription;
    bool isCompleted = false;
};

struct ViewActiveRequirement final : Requirement {
    static void Describe(TypeBuilder<ViewActiveRequirement>& type);

    bool IsSatisfied(const IRequirementContext& context) const override;
    void Check() const override;

    // Names the view by its prefab, so the condition can be stated whether or not such a view
    // exists at the time.
    AssetReference<Template> viewPrefabReference;
    bool isActive = false;
};
