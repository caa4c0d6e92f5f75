#include "gameplay/screens/ResourceToggleButton.h"

#include <string>

#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"

void ResourceToggleButton::Describe(TypeBuilder<ResourceToggleButton>& type) {
    type.Base<ToggleButton>()
        .Field("itemDescription", &ResourceToggleButton::itemDescription_)
        .Field("amountLabels", &ResourceToggleButton::amountLabels_);
}

int ResourceToggleButton::count() const {
    return item_ ? item_->GetCount() : 0;
}

void ResourceToggleButton::AssignServices(IServiceLocator& serviceLocator) {
    const Ref<LocalUser> user = serviceLocator.GetService<IAccountManager>()->localUser();
    // Boosters are permanent stacks: a player without one has never been given the item, and cannot buy it.
    item_ = user && itemDescription_ ? user->FindItem(itemDescription_->Id()) : nullptr;
}

void ResourceToggleButton::Toggle() {
    if (count() > 0) {
        ToggleButton::Toggle();
    } else {
        ResourceEmpty.Raise(*this);
    }
}

void ResourceToggleButton::OnStart() {
    if (const auto stack = item_ ? item_->stackableComponent() : nullptr) {
        stack->CountUpdatedEvent.Subscribe(this, &ResourceToggleButton::OnCountUpdated);
    }
    OnCountUpdated();
}

void ResourceToggleButton::OnDestroy() {
    if (const auto stack = item_ ? item_->stackableComponent() : nullptr)
        stack->CountUpdatedEvent.Unsubscribe(this);
}

void ResourceToggleButton::OnCountUpdated() {
    const int amount = count();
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

Ref<BoosterItemDescription> BoosterButton::boosterDescription() const {
    return itemDescription().As<BoosterItemDescription>();
}

void BlockBoosterButton::Describe(TypeBuilder<BlockBoosterButton>& type) {
    type.Base<ResourceToggleButton>();
}

Ref<BlockBoosterItemDescription> BlockBoosterButton::boosterDescription() const {
    return itemDescription().As<BlockBoosterItemDescription>();
}
