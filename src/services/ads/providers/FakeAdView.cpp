/*
 * Closes the placeholder ad: `Finish` reports the outcome, with no impression data, before it
 * destroys the object that carries the view.
 */
#include "services/ads/providers/FakeAdView.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void FakeAdView::Describe(TypeBuilder<FakeAdView>& type) {
    type.Field("skipButton", &FakeAdView::skipButton).Operation("Finish", &FakeAdView::Finish);
}

void FakeAdView::Initialize(bool isSkippable) {
    if (!isSkippable) skipButton->Destroy();
}

void FakeAdView::Finish(bool completed) {
    FinishedEvent.Raise(completed, nullptr);
    object().Destroy();
}
