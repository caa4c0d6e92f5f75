/*
 * Turns single conditions from balance data into questions for a requirement context. Describe
 * binds the data fields, Check confirms that the subject of the question is set, and IsSatisfied
 * then asks about it. Check has to pass before IsSatisfied is called on the conditions that hold a
 * description, because they dereference it without testing. Nothing is cached, so each call
 * reflects what the context says at that moment.
 */
#include "player/requirements/Requirements.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/progress/LevelPackItem.h"
#include "player/tutorials/TutorialDescription.h"

namespace {

// Throws with the field's name, so that the message tells a data editor which entry to fill in.
// The callers pass the same name that Describe binds; keep the two in step when a field is
// renamed.
void RequireField(bool isSet, const std::string& field) {
    if (!isSet) throw ArgumentException("a requirement lacks its " + field);
}

} // namespace

void DecorationTaskCompletedRequirement::Describe(TypeBuilder<DecorationTaskCompletedRequirement>& type) {
    type.Base<Requirement>().Field("taskDescription", &DecorationTaskCompletedRequirement::taskDescription);
}

bool DecorationTaskCompletedRequirement::IsSatisfied(const IRequirementContext& context) const {
    // There is no flag to compare with here, so this condition can wait for a finished task but
    // not for an unfinished one.
    return context.HasCompletedTask(*taskDescription);
}

void DecorationTaskCompletedRequirement::Check() const {
    RequireField(taskDescription != nullptr, "taskDescription");
}

void LevelCompletedRequirement::Describe(TypeBuilder<LevelCompletedRequirement>& type) {
    type.Base<Requirement>()
        .Field("levelDescription", &LevelCompletedRequirement::levelDescription)
        .Field("isCompleted", &LevelCompletedRequirement::isCompleted);
}

bool LevelCompletedRequirement::IsSatisfied(const IRequirementContext& context) const {
    // Comparing with the flag covers both directions. With isCompleted false, a level not yet
    // completed gives false == false, so the condition holds; once the level is completed, true ==
    // false makes it fail.
    return context.HasCompletedLevel(*levelDescription) == isCompleted;
}

void LevelCompletedRequirement::Check() const {
    RequireField(levelDescription != nullptr, "levelDescription");
}

void LevelActiveRequirement::Describe(TypeBuilder<LevelActiveRequirement>& type) {
    type.Base<Requirement>()
        .Field("levelDescription", &LevelActiveRequirement::levelDescription)
        .Field("isActive", &LevelActiveRequirement::isActive);
}

bool LevelActiveRequirement::IsSatisfied(const IRequirementContext& context) const {
    // An equality and not a plain return, so isActive false holds just as long as the level is not
    // the active one.
    return context.IsLevelActive(*levelDescription) == isActive;
}

void LevelActiveRequirement::Check() const {
    RequireField(levelDescription != nullptr, "levelDescription");
}

void TutorialCompletedRequirement::Describe(TypeBuilder<TutorialCompletedRequirement>& type) {
    type.Base<Requirement>()
        .Field("tutorialDescription", &TutorialCompletedRequirement::tutorialDescription)
        .Field("isCompleted", &TutorialCompletedRequirement::isCompleted);
}

bool TutorialCompletedRequirement::IsSatisfied(const IRequirementContext& context) const {
    return context.HasCompletedTutorial(*tutorialDescription) == isCompleted;
}

void TutorialCompletedRequirement::Check() const {
    RequireField(tutorialDescription != nullptr, "tutorialDescription");
}

void ViewActiveRequirement::Describe(TypeBuilder<ViewActiveRequirement>& type) {
    type.Base<Requirement>()
        .Field("viewPrefabReference", &ViewActiveRequirement::viewPrefabReference)
        .Field("isActive", &ViewActiveRequirement::isActive);
}

bool ViewActiveRequirement::IsSatisfied(const IRequirementContext& context) const {
    // The reference itself is handed over, not a loaded template, so asking does not need the
    // prefab from this side.
    return context.IsViewActive(viewPrefabReference) == isActive;
}

void ViewActiveRequirement::Check() const {
    // An asset reference is a value and not a pointer, so it is asked whether it is valid instead
    // of being compared with null.
    RequireField(viewPrefabReference.isValid(), "viewPrefabReference");
}
