#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/BoundEvent.h"
#include "host/scene/Component.h"
#include "host/ui/controls/ScrollView.h"

class ItemDescription;
class Label;

/// A bubble that says what an item is. Its texts are set once, when it is first shown.
class Tooltip : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<Tooltip>& type);

    // Both labels are optional.
    Ref<Label> title;
    Ref<Label> description;
    Ref<ItemDescription> itemDescription;

    /// In seconds; 0 leaves it up until it is hidden.
    float showDuration = 0;

    bool setInactiveOnAwake = true;

    BoundEvent<> onShow;
    BoundEvent<> onHide;

    void AssignServices(IServiceLocator& serviceLocator) override;

    bool isShowing() const { return isShowing_; }
    void Show();
    void Hide();

protected:
    virtual void SetDescriptionText(const ItemDescription& item);

    void OnCreate() override;
    void OnEnable() override { UpdateText(); }

private:
    void UpdateText();
    void ScrollIntoView();
    void SyncSortOrder();
    Routine HideAfterDuration();

    Ref<ILocalization> localization_;
    bool hasUpdatedText_ = false;
    bool isShowing_ = false;

    // The scroll view that it lives in, and what that is given back on hiding.
    Ref<ScrollView> scrollView_;
    bool savedInertia_ = false;
    ScrollMovement savedMovement_{};
};
