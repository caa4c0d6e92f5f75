/*
 * Fills three menu tabs with buttons by cloning authored template entries, one copy for each
 * level, piece or decoration task. Each tab's OnStart walks its list once and hands AddCopy a
 * function that fills in the copy, then hides the template. The lists are read only at that time,
 * so a task completed later keeps the button it was given.
 */
#include "debug/menu/DebugMenuTabs.h"

#include "debug/entries/LevelDebugEntries.h"
#include "debug/entries/TaskDebugEntries.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/pieces/PieceDescription.h"
#include "home/decoration/DecorationAreaController.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Toggle.h"
#include "player/progress/DecorationAreaItem.h"

namespace {

/// Beside the template, with the services, and set up by `setUp` before it is activated.
template <class Entry, class SetUp>
void AddCopy(IServiceLocator& serviceLocator, const Entry& entryTemplate, SetUp setUp) {
    const Ref<SceneObject> parent = entryTemplate.object().parent();
    const Ref<Entry> copy = ServiceLocatorExtensions::Instantiate<Entry>(serviceLocator, entryTemplate,
                                                                         parent, {.keepInactive = true});
    // Must run while the copy is still inactive. SpawnPieceDebugEntry reads its piece in OnCreate
    // and does nothing without one, so activating first would leave its button without label and
    // piece.
    setUp(*copy);
    copy->object().SetActive(true);
}

} // namespace

void LevelSelectMenuTab::Describe(TypeBuilder<LevelSelectMenuTab>& type) {
    type.Field("buttonTemplate", &LevelSelectMenuTab::buttonTemplate_);
}

void LevelSelectMenuTab::OnStart() {
    const Ref<IDescriptionDatabase> database = serviceLocator_->GetService<IDescriptionDatabase>();
    for (const Ref<LevelDescription>& level : database->FindDescriptions<LevelDescription>()) {
        // Capturing by reference is enough, as AddCopy calls the function before it returns and
        // does not keep it.
        AddCopy(*serviceLocator_, *buttonTemplate_, [&](LoadLevelDebugEntry& entry) {
            entry.SetLevelDescription(level);
            // The level entry does not write its own label, so the tab does it here.
            if (entry.label()) entry.label()->SetText(level->displayName);
        });
    }
    // Hidden only after the loop, and also when there are no levels, so the bare template does not
    // show as a button.
    buttonTemplate_->object().SetActive(false);
}

void PieceSelectMenuTab::Describe(TypeBuilder<PieceSelectMenuTab>& type) {
    type.Field("buttonTemplate", &PieceSelectMenuTab::buttonTemplate_);
}

void PieceSelectMenuTab::OnStart() {
    const Ref<IDescriptionDatabase> database = serviceLocator_->GetService<IDescriptionDatabase>();
    for (const Ref<PieceDescription>& piece : database->FindDescriptions<PieceDescription>()) {
        // Only the piece is handed over; the entry writes its label and builds the piece itself
        // when it is created.
        AddCopy(*serviceLocator_, *buttonTemplate_,
                [&](SpawnPieceDebugEntry& entry) { entry.SetPieceDescription(piece); });
    }
    buttonTemplate_->object().SetActive(false);
}

void MetaGameDebugMenuTab::Describe(TypeBuilder<MetaGameDebugMenuTab>& type) {
    type.Field("buttonTemplate", &MetaGameDebugMenuTab::buttonTemplate_)
        .Field("viewDecorationTaskAnimationTemplate",
               &MetaGameDebugMenuTab::viewDecorationTaskAnimationTemplate_)
        .Field("tabButton", &MetaGameDebugMenuTab::tabButton_);
}

// Keeps the locator for OnStart, which needs it to make copies. The tab button can be used only
// where an area controller exists, and this is decided once, here.
void MetaGameDebugMenuTab::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    areaController_ = serviceLocator.GetServiceOrDefault<DecorationAreaController>();
    if (tabButton_) tabButton_->SetInteractable(static_cast<bool>(areaController_));
}

void MetaGameDebugMenuTab::OnStart() {
    const std::shared_ptr<DecorationAreaItem> area =
        areaController_ ? areaController_->activeArea() : nullptr;
    if (area) {
        const auto& tasks = area->itemDescription().tasks;
        // A task without state in the area counts as not complete, the same rule as in
        // GetUnfinishedTasks.
        const auto isComplete = [&](const DecorationAreaTaskDescription& task) {
            const DecorationAreaTask* const state = area->FindTaskById(task.Id());
            return state && state->isComplete;
        };
        // Two passes over one list, split by isComplete, so a task gets one button of one kind.
        // With tasks 1 and 3 complete and 2 not, the first pass makes a completing entry for 2 and
        // the second makes viewing entries for 1 and 3.
        for (const Ref<DecorationAreaTaskDescription>& task : tasks) {
            if (isComplete(*task)) continue;
            AddCopy(*serviceLocator_, *buttonTemplate_, [&](CompleteDecorationTaskDebugEntry& entry) {
                entry.object().SetName(std::to_string(task->Id()));
                entry.SetTaskDescription(task);
            });
        }
        for (const Ref<DecorationAreaTaskDescription>& task : tasks) {
            if (!isComplete(*task)) continue;
            AddCopy(*serviceLocator_, *viewDecorationTaskAnimationTemplate_,
                    [&](ViewDecorationTaskAnimationDebugEntry& entry) {
                        entry.object().SetName(std::to_string(task->Id()));
                        entry.SetTaskId(task->Id());
                    });
        }
    }
    // Outside the area test, so both templates are hidden even when there is no area and no copy
    // was made.
    buttonTemplate_->object().SetActive(false);
    viewDecorationTaskAnimationTemplate_->object().SetActive(false);
}
