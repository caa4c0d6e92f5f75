/*
 * Shows a placeholder view in place of a network's ad and passes the view's result to the caller.
 * Its description is never active, so AdManager does not create it from the settings.
 */
#include "services/ads/providers/FakeAdProvider.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "services/ads/providers/FakeAdView.h"

void FakeAdProviderDescription::Describe(TypeBuilder<FakeAdProviderDescription>& type) {
    type.Base<AdProviderDescription>().Field("fakeAdViewPrefab",
                                             &FakeAdProviderDescription::fakeAdViewPrefab);
}

std::unique_ptr<IAdProvider> FakeAdProviderDescription::CreateAdProvider() const {
    return std::make_unique<FakeAdProvider>(*this);
}

void FakeAdProviderDescription::Check() const {
    // Show uses the prefab without a test, so a missing one is refused here.
    if (!fakeAdViewPrefab) throw ArgumentException("the placeholder provider needs a fakeAdViewPrefab");
}

FakeAdProvider::FakeAdProvider(const FakeAdProviderDescription& description) : AdProvider(description) {
    // There is no network to wait for. Nobody can have subscribed yet, so users must ask
    // initialized() instead of waiting for the event.
    AdProvider::OnInitialized();
}

void FakeAdProvider::Show(bool isSkippable, AdCallback callback) {
    // Each ad gets its own copy, and the prefab stays unchanged for the next.
    const Ref<FakeAdView> view = description().fakeAdViewPrefab->object().Clone()->GetComponent<FakeAdView>();
    view->Initialize(isSkippable);
    view->FinishedEvent.Subscribe(this, std::move(callback));
}
