/*
 * Shows and hides a bubble, filling its labels from an item description when the language has
 * loaded. `Show` scrolls the bubble into a horizontal scroll view's visible range, activates it,
 * sorts it above the surrounding canvas and, for a positive duration, starts a routine that calls
 * `Hide`. `Hide` restores the scroll settings that `Show` saved. `isShowing_` makes repeated calls
 * of either one do nothing.
 */
#include "player/views/Tooltip.h"

#include "foundation/localization/ILocalization.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Label.h"
#include "player/items/ItemDescription.h"

void Tooltip::Describe(TypeBuilder<Tooltip>& type) {
    type.Field("title", &Tooltip::title)
        .Field("description", &Tooltip::description)
        .Field("itemDescription", &Tooltip::itemDescription)
        .Field("showDuration", &Tooltip::showDuration)
        .Field("setInactiveOnAwake", &Tooltip::setInactiveOnAwake)
        .Field("onShow", &Tooltip::onShow)
        .Field("onHide", &Tooltip::onHide)
        .Operation("Show", &Tooltip::Show)
        .Operation("Hide", &Tooltip::Hide);
}

void Tooltip::AssignServices(IServiceLocator& serviceLocator) {
    localization_ = serviceLocator.GetService<ILocalization>();
    localization_->LanguageLoadedEvent().Subscribe(this, &Tooltip::UpdateText);
}

void Tooltip::Show() {
    if (isShowing_) return;
    // If this activation is the one that runs `OnCreate`, the flag would switch the object
    // straight off again.
    setInactiveOnAwake = false;
    ScrollIntoView();
    object().SetActive(true);
    // Under an inactive parent the bubble cannot appear, so it does not count as showing and
    // `onShow` is not raised.
    if (!object().activeInHierarchy()) return;

    SyncSortOrder();
    isShowing_ = true;
    onShow.Raise();
    StopAllRoutines();
    // A duration of zero or less leaves the bubble up until `Hide` is called.
    if (showDuration > 0) StartRoutine(HideAfterDuration());
}

void Tooltip::Hide() {
    if (!isShowing_) return;
    StopAllRoutines();
    if (const Ref<ScrollView> scrollView = std::exchange(scrollView_, nullptr)) {
        scrollView->inertia = savedInertia_;
        scrollView->movement = savedMovement_;
    }
    // Cleared before `onHide`, so that a handler can call `Show` again.
    isShowing_ = false;
    object().SetActive(false);
    onHide.Raise();
}

void Tooltip::SetDescriptionText(const ItemDescription& item) {
    // Needs a description label; `UpdateText` tests for one before it calls this.
    description->SetText(localization_->Get(item.tooltipDescription()));
}

void Tooltip::OnCreate() {
    if (setInactiveOnAwake) object().SetActive(false);
}

void Tooltip::UpdateText() {
    // The labels are filled once, so a later language event does not overwrite them.
    if (hasUpdatedText_ || !itemDescription) return;
    hasUpdatedText_ = true;
    if (title) title->SetText(localization_->Get(itemDescription->tooltipTitle()));
    if (description) SetDescriptionText(*itemDescription);
}

void Tooltip::ScrollIntoView() {
    const Ref<ScrollView> scrollView = object().GetComponentInParents<ScrollView>();
    if (!scrollView || !scrollView->horizontal) return;
    scrollView_ = scrollView;
    savedInertia_ = scrollView->inertia;
    savedMovement_ = scrollView->movement;

    const Rect bubble = RectTransform::Ensure(object()).worldBounds();
    const Rect viewport = scrollView->viewport().worldBounds();
    // With a viewport from 0 to 100, a bubble from 80 to 130 gives -30, one from -20 to 30 gives
    // 20, and one that fits gives 0. An overflow on the right takes precedence.
    const float shift = bubble.max.x > viewport.max.x ? viewport.max.x - bubble.max.x
                                                      : std::max(0.0f, viewport.min.x - bubble.min.x);
    if (shift == 0) return;

    // Movement limits and inertia are switched off so that they do not work against the shift.
    scrollView->movement = ScrollMovement::Unrestricted;
    scrollView->inertia = false;
    Transform& content = scrollView->content->transform();
    content.SetPosition(content.position() + Vec2(shift, 0));
}

void Tooltip::SyncSortOrder() {
    // The search starts at the parent, so the bubble's own canvas is not taken for the outer one.
    const Ref<Canvas> outer =
        object().parent() ? object().parent()->GetComponentInParents<Canvas>() : nullptr;
    if (!outer) return;
    Ref<Canvas> canvas = object().GetComponent<Canvas>();
    if (!canvas) canvas = object().AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(outer->sortingCanvas().sortingLayer());
    // One above the outer canvas: 5 there gives 6 here.
    canvas->SetSortingOrder(outer->sortingCanvas().sortingOrder() + 1);
}

Routine Tooltip::HideAfterDuration() {
    co_await Seconds(showDuration);
    Hide();
}
