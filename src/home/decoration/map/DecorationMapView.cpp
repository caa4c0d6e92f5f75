/*
 * Fills the map with a card for each area description in the player's area group, then adds the
 * announced areas from `fakeEntries_`. OnEnable rebuilds the cards from the local user's items, so
 * it needs the account manager that AssignServices stores. A tap on a real card comes back through
 * its event to OnEntryClicked, which hands the card's description on to the preview.
 */
#include "home/decoration/map/DecorationMapView.h"

#include "foundation/objects/TransformUtils.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/decoration/map/DecorationMapEntry.h"
#include "home/decoration/map/PreviewDecorationAreaView.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"
#include "host/scene/Template.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "shell/views/ViewManager.h"

void FakeMapEntry::Describe(TypeBuilder<FakeMapEntry>& type) {
    type.Field("areaName", &FakeMapEntry::areaName)
        .Field("thumbnailSpriteReference", &FakeMapEntry::thumbnailSpriteReference);
}

void DecorationMapView::Describe(TypeBuilder<DecorationMapView>& type) {
    using Self = DecorationMapView;
    type.Base<View>()
        .Field("fakeEntries", &Self::fakeEntries_)
        .Field("entriesContainer", &Self::entriesContainer_)
        .Field("entryPrefab", &Self::entryPrefab_)
        .Field("previewDecorationAreaViewAssetReference", &Self::previewDecorationAreaViewAssetReference_);
}

void DecorationMapView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

// Runs each time the view is enabled, which is how progress made since the last showing reaches
// the cards. The local user must already hold the area group item, because it is dereferenced
// without a check.
void DecorationMapView::OnEnable() {
    View::OnEnable();
    // Without this, every showing would add a second set of cards below the first.
    TransformUtils::DestroyAllChildren(*entriesContainer_);

    const LocalUser& user = *accountManager_->localUser();
    for (const auto& area : user.FindItem<DecorationAreaGroupItem>()->itemDescription().areaDescriptions) {
        const Ref<DecorationMapEntry> entry = CreateEntry(area->name());
        // An area the player does not hold yet yields a null pointer, which the card takes as
        // locked.
        entry->ShowArea(*area, user.FindItem<DecorationAreaItem>(area->Id()).get());
        // Only real areas are subscribed. The cards made in the next loop have no description to
        // preview, so a tap on them reaches no handler here.
        entry->Clicked.Subscribe(this, &DecorationMapView::OnEntryClicked);
    }
    for (const FakeMapEntry& fake : fakeEntries_) {
        CreateEntry(fake.areaName)->ShowComingSoon(fake.areaName, fake.thumbnailSpriteReference);
    }
}

// Makes the card under the entries container and names its scene object after the area. The caller
// must still fill it with one of the Show methods.
Ref<DecorationMapEntry> DecorationMapView::CreateEntry(std::string name) const {
    const auto entry = ServiceLocatorExtensions::Instantiate<DecorationMapEntry>(
        serviceLocator(), *entryPrefab_, entriesContainer_);
    entry->object().SetName(std::move(name));
    return entry;
}

void DecorationMapView::OnEntryClicked(DecorationMapEntry& entry) {
    // One preview at a time. The map stays within reach while a preview loads its area, plays its way in or
    // out, or waits behind another overlay, and a tap then would stack a second one behind it.
    if (viewManager().FindView<PreviewDecorationAreaView>(false)) return;
    // The callback sets up the preview through its public fields. The description has to be in
    // place before the preview is enabled, since its OnEnable dereferences it.
    viewManager().Show<PreviewDecorationAreaView>(previewDecorationAreaViewAssetReference_,
                                                  [&](PreviewDecorationAreaView& preview) {
                                                      preview.showPreviousMenuOnHide = true;
                                                      preview.showPreviousMenuOnClose = true;
                                                      preview.areaDescription = entry.areaDescription();
                                                  });
}
