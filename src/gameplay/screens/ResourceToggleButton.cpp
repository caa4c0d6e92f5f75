/*
 * Ties a toggle button to the player's count of an item, and to the tutorials that may hold it
 * locked. AssignServices must run before OnStart, which subscribes to the item and the tutorial
 * manager found there. Two locks are kept apart, the one set through Lock and the wait for the
 * tutorial that hands the item over, and the button opens only when neither holds. OnCountUpdated
 * then brings the empty state and the labels in line with the count.
 */
#include "gameplay/screens/ResourceToggleButton.h"

#include <string>

#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"

void ResourceToggleButton::Describe(TypeBuilder<ResourceToggleButton>& type) {
    type.Base<ToggleButton>()
        .Field("itemDescription", &ResourceToggleButton::itemDescription_)
        .Field("amountLabels", &ResourceToggleButton::amountLabels_)
        .Field("handedOverBy", &ResourceToggleButton::handedOverBy_)
        .Field("countBadge", &ResourceToggleButton::countBadge_)
        .Field("icon", &ResourceToggleButton::icon_)
        .Field("lockedIconColor", &ResourceToggleButton::lockedIconColor_);
}

int ResourceToggleButton::count() const {
    // A player without the item is treated like one with an empty stack.
    return item_ ? item_->GetCount() : 0;
}

bool ResourceToggleButton::isWaitingForHandOver() const {
    // With no tutorial named or no tutorial manager there is nothing to wait for.
    return handedOverBy_ && tutorialManager_ && !tutorialManager_->HasCompleted(handedOverBy_);
}

void ResourceToggleButton::AssignServices(IServiceLocator& serviceLocator) {
    const Ref<LocalUser> user = serviceLocator.GetService<IAccountManager>()->localUser();
    // Boosters are permanent stacks: a player without one has never been given the item, and cannot buy it.
    item_ = user && itemDescription_ ? user->FindItem(itemDescription_->Id()) : nullptr;
    tutorialManager_ = serviceLocator.GetServiceOrDefault<TutorialManager>();
}

void ResourceToggleButton::Toggle() {
    if (isLocked()) return;
    if (count() > 0) {
        ToggleButton::Toggle();
    } else {
        // An empty button does not toggle; what happens next is up to the listeners.
        ResourceEmpty.Raise(*this);
    }
}

void ResourceToggleButton::Lock() {
    isLockedByTutorial_ = true;
    ToggleButton::Lock();
}

void ResourceToggleButton::Unlock() {
    // Cleared even if the hand-over is still to come, so that the end of that tutorial can open
    // the button.
    isLockedByTutorial_ = false;
    if (!isWaitingForHandOver()) Open();
}

void ResourceToggleButton::OnStart() {
    if (const auto stack = item_ ? item_->stackableComponent() : nullptr) {
        stack->CountUpdatedEvent.Subscribe(this, &ResourceToggleButton::OnCountUpdated);
    }
    if (isWaitingForHandOver()) {
        tutorialManager_->CompletedTutorialEvent.Subscribe(this, &ResourceToggleButton::OnTutorialCompleted);
        // The base lock is called directly, to leave isLockedByTutorial_ false. Through this
        // class's own Lock the flag would be set, and OnTutorialCompleted would not open the
        // button.
        ToggleButton::Lock();
    }
    HandleStateChanged();
    OnCountUpdated();
}

void ResourceToggleButton::OnDestroy() {
    // The item and the tutorial manager can outlive the button, so neither may keep a subscription
    // to it.
    if (const auto stack = item_ ? item_->stackableComponent() : nullptr)
        stack->CountUpdatedEvent.Unsubscribe(this);
    if (tutorialManager_) tutorialManager_->CompletedTutorialEvent.Unsubscribe(this);
}

void ResourceToggleButton::HandleStateChanged() {
    ToggleButton::HandleStateChanged();
    if (countBadge_) countBadge_->object().SetActive(!isLocked());
    if (icon_) icon_->SetColor(isLocked() ? lockedIconColor_ : Color::White());
}

void ResourceToggleButton::OnTutorialCompleted(const TutorialDescription& tutorial) {
    if (&tutorial != handedOverBy_.get()) return;
    tutorialManager_->CompletedTutorialEvent.Unsubscribe(this);
    // If Lock was called in the meantime, the button stays shut until Unlock.
    if (!isLockedByTutorial_) Open();
}

void ResourceToggleButton::Open() {
    ToggleButton::Unlock();
    // Counts that arrived under the lock changed only the labels, so the empty state is worked out
    // again after unlocking.
    OnCountUpdated();
}

void ResourceToggleButton::OnCountUpdated() {
    const int amount = count();
    // A locked button keeps its state. Otherwise a count going from 0 to 3 wakes an empty button,
    // while 3 to 2 changes the labels alone.
    if (!isLocked()) {
        if (amount <= 0) {
            Empty();
        } else if (isEmpty()) {
            Activate(false);
        }
    }
    for (const Ref<Label>& label : amountLabels_) label->SetText(std::to_string(amount));
}

void BoosterButton::Describe(TypeBuilder<BoosterButton>& type) {
    type.Base<ResourceToggleButton>();
}

// The description is held by the base class and only narrowed here to the booster's type.
Ref<BoosterItemDescription> BoosterButton::boosterDescription() const {
    return itemDescription().As<BoosterItemDescription>();
}

void BlockBoosterButton::Describe(TypeBuilder<BlockBoosterButton>& type) {
    type.Base<ResourceToggleButton>();
}

Ref<BlockBoosterItemDescription> BlockBoosterButton::boosterDescription() const {
    return itemDescription().As<BlockBoosterItemDescription>();
}
