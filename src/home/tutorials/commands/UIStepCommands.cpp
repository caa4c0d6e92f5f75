/*
 * Changes tagged UI objects on behalf of tutorial scripts: their draw order, visibility,
 * interactivity or lock. The commands share one shape: AssignServices stores the tag manager, and
 * Run looks the tags up afresh and applies the configured value. AssignServices therefore has to
 * come before Run, which uses the manager without a check. A tag that leads to nothing usable is
 * logged rather than thrown, and commands with a list of tags go on to the next one.
 */
#include "home/tutorials/commands/UIStepCommands.h"

#include "foundation/services/IServiceLocator.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Renderer.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Selectable.h"
#include "shell/tags/UITagManager.h"
#include "shell/widgets/ToggleButton.h"

namespace {

/// Every object with the tag, hidden ones included; none is a mistake, logged.
std::vector<Ref<UITagManager::UITag>> TaggedOrLog(const UITagManager& tags, std::string_view tagName,
                                                  std::string_view command) {
    // The true argument brings hidden objects into the search; without it, a command could not
    // show what is hidden.
    auto found = tags.FindUITags(tagName, true);
    // The command's name goes into the message because two commands share this helper. The empty
    // list is still returned, so the caller's loop just does nothing.
    if (found.empty()) Log::Error("[{}.Run] found nothing tagged \"{}\"", command, tagName);
    return found;
}

} // namespace

void SetSortingOrderStepCommand::Describe(TypeBuilder<SetSortingOrderStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("tagName", &SetSortingOrderStepCommand::tagName)
        .Field("sortingOrder", &SetSortingOrderStepCommand::sortingOrder);
}

void SetSortingOrderStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
}

void SetSortingOrderStepCommand::Run() {
    // Searches without the flag for hidden objects, so the tagged object itself has to be active
    // when this runs.
    const Ref<UITagManager::UITag> tag = tagManager_->FindUITag(tagName);
    // Inactive::Include lets the renderer below the tag be hidden, even though the tag may not be.
    // A missing tag and a tag without a renderer both end up as null, and share one error.
    const Ref<Renderer> renderer =
        tag ? tag->object().GetComponentInChildren<Renderer>(Inactive::Include) : nullptr;
    if (!renderer) {
        Log::Error("[SetSortingOrderStepCommand.Run] found no renderer tagged \"{}\"",
                   std::string_view(tagName));
        return;
    }
    // Replaces the order outright instead of adding to it, so running the command twice gives the
    // same result.
    renderer->SetSortingOrder(sortingOrder);
}

void SetUIVisibleStepCommand::Describe(TypeBuilder<SetUIVisibleStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("isVisible", &SetUIVisibleStepCommand::isVisible)
        .Field("tags", &SetUIVisibleStepCommand::tags);
}

void SetUIVisibleStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
}

void SetUIVisibleStepCommand::Run() {
    // Tags are handled in list order. An object carrying two of them is simply set to the same
    // state twice, and an empty list does nothing.
    for (const UITagName& tagName : tags) {
        for (const auto& tag : TaggedOrLog(*tagManager_, tagName, "SetUIVisibleStepCommand")) {
            if (tag) tag->object().SetActive(isVisible);
        }
    }
}

void ToggleInteractableUIStepCommand::Describe(TypeBuilder<ToggleInteractableUIStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("tagNames", &ToggleInteractableUIStepCommand::tagNames)
        .Field("interactive", &ToggleInteractableUIStepCommand::interactive);
}

void ToggleInteractableUIStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
}

void ToggleInteractableUIStepCommand::Run() {
    for (const UITagName& tagName : tagNames) {
        for (const auto& tag : TaggedOrLog(*tagManager_, tagName, "ToggleInteractableUIStepCommand")) {
            if (!tag) continue;
            // The control is switched before the refresh below, so that the refresh sees the new
            // state. The two lookups are independent: an object with no Selectable is still
            // refreshed, and one with no IRefreshable is still switched. Neither absence is
            // logged.
            if (const Ref<Selectable> control = tag->object().GetComponent<Selectable>())
                control->SetInteractable(interactive);
            if (const Ref<IRefreshable> refreshable = tag->object().GetComponent<IRefreshable>())
                refreshable->Refresh();
        }
    }
}

void ToggleLockableUIStepCommand::Describe(TypeBuilder<ToggleLockableUIStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("lockUI", &ToggleLockableUIStepCommand::lockUI)
        .Field("uiTagNames", &ToggleLockableUIStepCommand::uiTagNames);
}

void ToggleLockableUIStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
}

void ToggleLockableUIStepCommand::Run() {
    for (const UITagName& tagName : uiTagNames) {
        // Takes a single object for each tag, hidden or not, unlike the commands above that go
        // through all matches.
        const Ref<UITagManager::UITag> tag = tagManager_->FindUITag(tagName, true);
        // Folds a missing tag and an object that cannot be locked into one null, so both give the
        // error below.
        const Ref<ILockable> lockable = tag ? tag->object().GetComponent<ILockable>() : nullptr;
        if (!lockable) {
            Log::Error("[ToggleLockableUIStepCommand.Run] found nothing lockable tagged \"{}\"",
                       std::string_view(tagName));
            // Goes on with the remaining tags, so one wrong name does not keep the others from
            // being locked or unlocked.
            continue;
        }
        lockUI ? lockable->Lock() : lockable->Unlock();
    }
}
