/*
 * Grants a list of items when the step starts, then finishes without waiting for the player. Each
 * amount is worked out against what the player holds at that moment, and goes to both the local
 * user and the validation service.
 */
#include "home/tutorials/steps/AddItemsScriptStep.h"

#include <algorithm>

#include "host/core/TypeBuilder.h"
#include "player/account/IAccountManager.h"
#include "player/items/ItemDescription.h"
#include "player/items/LocalUser.h"
#include "player/validation/IValidationService.h"

void AddItemsScriptStepEntry::Describe(TypeBuilder<AddItemsScriptStepEntry>& type) {
    type.Field("itemDescription", &AddItemsScriptStepEntry::itemDescription)
        .Field("count", &AddItemsScriptStepEntry::count)
        .Field("maxCount", &AddItemsScriptStepEntry::maxCount);
}

void AddItemsScriptStep::Describe(TypeBuilder<AddItemsScriptStep>& type) {
    type.Base<ScriptStep>().Field("entries", &AddItemsScriptStep::entries);
}

void AddItemsScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    validationService_ = serviceLocator.GetService<IValidationService>();
}

void AddItemsScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    // Needs a local user to exist by now; the pointer is dereferenced unchecked.
    LocalUser& user = *accountManager_->localUser();
    for (const AddItemsScriptStepEntry& entry : entries) {
        if (!entry.itemDescription) continue;
        const ItemDescription& description = *entry.itemDescription;
        int amount = entry.count;
        // With count 3 and maxCount 5, a player holding 4 gets min(1, 3) = 1, and one holding 7
        // gets min(-2, 3) = -2, which takes two away. At -1 the count is used as it stands.
        if (entry.maxCount != -1)
            amount = std::min(entry.maxCount - user.GetItemCount(description), entry.count);
        if (amount == 0) continue;
        user.AddItem(description, amount);
        // Receives the same capped amount as the user, so the two records do not drift apart.
        validationService_->AddTutorialItem(description, amount);
    }
    Finish();
}
