/*
 * Looks each answer up afresh on every call and caches nothing, so the same question may get
 * another answer later. Tasks, tutorials and levels are read from the local user's items, while
 * views and the active level are asked of the services fetched in the constructor. A missing item,
 * description or current level counts as a plain no, not as an error.
 */
#include "gameplay/flow/QuernstoneRequirementContext.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/flow/LevelController.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/LevelPackItem.h"
#include "player/tutorials/TutorialStateItem.h"
#include "shell/views/ViewManager.h"

QuernstoneRequirementContext::QuernstoneRequirementContext(LocalUser& localUser,
                                                           IServiceLocator& serviceLocator)
    : localUser_(&localUser),
      descriptionDatabase_(serviceLocator.GetService<IDescriptionDatabase>()),
      viewManager_(serviceLocator.GetService<ViewManager>()),
      levelController_(serviceLocator.GetService<LevelController>()) {}

bool QuernstoneRequirementContext::HasCompletedTask(const DecorationAreaTaskDescription& task) const {
    const auto area = localUser_->FindItem<DecorationAreaItem>(
        [&](const DecorationAreaItem& each) { return each.HasTask(task); });
    if (!area) return false;
    // The item found holds the task, but its state is looked up separately by id and may still be
    // null.
    const DecorationAreaTask* const state = area->FindTaskById(task.Id());
    return state && state->isComplete;
}

bool QuernstoneRequirementContext::HasCompletedTutorial(const TutorialDescription& tutorial) const {
    const auto state = localUser_->FindItem<TutorialStateItem>();
    return state && state->IsCompleted(tutorial);
}

bool QuernstoneRequirementContext::HasCompletedLevel(const BaseLevelDescription& level) const {
    // The user's pack items are found by the id of a pack description, so the pack that lists the
    // level has to be found first. A level that is in no pack gives false.
    const auto description = descriptionDatabase_->FindDescription<LevelPackItemDescription>(
        [&](const LevelPackItemDescription& each) { return each.HasLevel(level); });
    if (!description) return false;
    const auto pack = localUser_->FindItem<LevelPackItem>(description->Id());
    return pack && pack->HasCompletedLevel(level);
}

bool QuernstoneRequirementContext::IsViewActive(const AssetReference<Template>& viewPrefabReference) const {
    return viewManager_->IsViewActive(viewPrefabReference);
}

bool QuernstoneRequirementContext::IsLevelActive(const BaseLevelDescription& level) const {
    const Ref<LevelDescription> next = levelController_->GetLevel();
    // Compared by id, so two description objects with the same id count as one level.
    return next && next->Id() == level.Id();
}
