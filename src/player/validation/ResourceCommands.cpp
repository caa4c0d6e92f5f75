/*
 * Holds the shared steps for commands on stackable items, and the commands that use, refill and
 * add resources. StackValidationCommand finds the item's stack in the live user and the saved
 * record, and lets a subclass change it only when both exist. RefillSaved and AddToSaved
 * dereference the saved stack untested, so they belong after that check.
 */
#include "player/validation/ResourceCommands.h"

#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/record/LocalUserNodeExtensions.h"

void StackValidationCommand::Run(const ItemDescription& itemDescription, const Callback& success,
                                 const Callback& fail) {
    itemDescription_ = &itemDescription;
    ValidationCommand::Run(success, fail);
}

const StackableComponentDescription& StackValidationCommand::stackableDescription() const {
    return *itemDescription_->FindComponentDescription<StackableComponentDescription>();
}

// Null when the player lacks the item or it does not stack. The pointer does not own the item, so
// look it up again rather than keep it.
StackableComponent* StackValidationCommand::liveStack() const {
    const std::shared_ptr<BaseItem> item = localUser().FindItem(itemDescription_->Id());
    return item ? item->stackableComponent() : nullptr;
}

StackableComponentNode* StackValidationCommand::savedStack() const {
    return LocalUserNodeExtensions::FindItemComponent<StackableComponentNode>(localUserNode(),
                                                                              itemDescription_->Id());
}

bool StackValidationCommand::TryRefillLive(const CostsDescription& costs) {
    // Without a maximum there is nothing to fill up to, and the player would pay for none.
    const int maxCount = stackableDescription().maxCount;
    // Payment comes last, so a run refused for a stack that is not empty or has no maximum costs
    // nothing.
    if (!liveStack()->IsEmpty() || maxCount <= 0 || !costs.TryDeduct(localUser())) return false;
    liveStack()->SetCount(maxCount);
    return true;
}

void StackValidationCommand::RefillSaved(const CostsDescription& costs) {
    LocalUserNodeExtensions::DeductCosts(localUserNode(), costs);
    savedStack()->count = stackableDescription().maxCount;
}

// A negative change takes units away.
void StackValidationCommand::AddToSaved(std::int64_t change) {
    StackableComponentNodeExtensions::AddCount(*savedStack(), stackableDescription(), change);
}

bool StackValidationCommand::TryChangeModel() {
    StackableComponent* const stack = liveStack();
    return stack && savedStack() && TryChangeStack(*stack);
}

bool UseResourceItemValidationCommand::TryChangeStack(StackableComponent& stack) {
    if (stack.IsEmpty()) return false;
    stack.AddCount(-1);
    return true;
}

const CostsDescription& RefillResourceItemValidationCommand::refillCosts() const {
    // The cast is unchecked: the command must have been run with a resource description.
    return static_cast<const ResourceItemDescription&>(itemDescription()).refillCosts;
}

void AddResourceItemValidationCommand::Run(const ResourceItemDescription& itemDescription,
                                           const Callback& success, const Callback& fail, bool forceFlush) {
    itemDescription_ = &itemDescription;
    ValidationCommand::Run(success, fail, forceFlush);
}

bool AddResourceItemValidationCommand::TryChangeModel() {
    // Unlike the stack commands, this does not ask for an existing stack in either record before
    // it adds.
    localUser().AddItem(*itemDescription_, count);
    return true;
}

void AddResourceItemValidationCommand::OfflineValidation() {
    LocalUserNodeExtensions::AddItem(localUserNode(), *itemDescription_, uidPool(), count);
}
