#pragma once

#include <memory>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/Event.h"
#include "shell/widgets/ToggleButton.h"

class BaseItem;
class BlockBoosterItemDescription;
class BoosterItemDescription;
class Label;
class ResourceItemDescription;

/// A toggle for something that the player spends: it shows how many are left, looks empty at none, and asks
/// for more instead of toggling then.
class ResourceToggleButton : public ToggleButton, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<ResourceToggleButton>& type);

    /// Raised, in place of toggling, when there are none left.
    Event<ResourceToggleButton&> ResourceEmpty;

    const Ref<ResourceItemDescription>& itemDescription() const { return itemDescription_; }

    /// Empty until the services have come, or when the player has never held one.
    const std::shared_ptr<BaseItem>& item() const { return item_; }
    int count() const;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Toggle() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCountUpdated();

    Ref<ResourceItemDescription> itemDescription_;
    std::vector<Ref<Label>> amountLabels_;
    std::shared_ptr<BaseItem> item_;
};

/// Arms a booster that is fired at a cell during the level.
class BoosterButton final : public ResourceToggleButton {
public:
    static void Describe(TypeBuilder<BoosterButton>& type);

    /// Null when the item is no board booster.
    Ref<BoosterItemDescription> boosterDescription() const;
};

/// Picks a booster that comes into the level on one of its first pieces.
class BlockBoosterButton final : public ResourceToggleButton {
public:
    static void Describe(TypeBuilder<BlockBoosterButton>& type);

    /// Null when the item is no block booster.
    Ref<BlockBoosterItemDescription> boosterDescription() const;
};
