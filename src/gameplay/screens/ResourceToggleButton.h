#pragma once

#include <memory>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/Event.h"
#include "host/core/Math.h"
#include "shell/widgets/ToggleButton.h"

class BaseItem;
class BlockBoosterItemDescription;
class BoosterItemDescription;
class Graphic;
class Label;
class RectTransform;
class ResourceItemDescription;
class TutorialDescription;
class TutorialManager;

/// A toggle for something that the player spends: it shows how many are left, looks empty at none, and asks
/// for more instead of toggling then.
///
/// One with `handedOverBy` stays locked until that tutorial has been completed, however often a tutorial
/// locks and unlocks it meanwhile: the player's record of tutorials says when it opens, so it opens once,
/// and for good.
class ResourceToggleButton : public ToggleButton, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<ResourceToggleButton>& type);

    /// Raised, in place of toggling, when there are none left.
    Event<ResourceToggleButton&> ResourceEmpty;

    const Ref<ResourceItemDescription>& itemDescription() const { return itemDescription_; }

    /// Empty until the services have come, or when the player has never held one.
    const std::shared_ptr<BaseItem>& item() const { return item_; }
    int count() const;

    /// None for a button that is open from the start.
    const Ref<TutorialDescription>& handedOverBy() const { return handedOverBy_; }

    /// True while the tutorial that hands the item over has not been completed.
    bool isWaitingForHandOver() const;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Does nothing while the button is locked.
    void Toggle() override;

    // A tutorial's own lock. Unlocking leaves a button that waits for its hand-over locked, and shows the
    // count as it stands.
    void Lock() override;
    void Unlock() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void HandleStateChanged() override;

private:
    void OnCountUpdated();
    void OnTutorialCompleted(const TutorialDescription& tutorial);
    void Open();

    Ref<ResourceItemDescription> itemDescription_;
    std::vector<Ref<Label>> amountLabels_;
    Ref<TutorialDescription> handedOverBy_;

    // The locked look: no count, and a greyed icon.
    Ref<RectTransform> countBadge_;
    Ref<Graphic> icon_;
    Color lockedIconColor_ = Color::White();

    std::shared_ptr<BaseItem> item_;
    Ref<TutorialManager> tutorialManager_;
    bool isLockedByTutorial_ = false;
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
