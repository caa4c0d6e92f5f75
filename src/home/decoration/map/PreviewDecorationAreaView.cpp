/*
 * Loads the area it was given into its slot when enabled and clears the slot when disabled, so
 * `areaDescription` must be set beforehand.
 */
#include "home/decoration/map/PreviewDecorationAreaView.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Canvas.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/views/DecorationAreaView.h"
#include "shell/views/ViewManager.h"

namespace {

/// How far behind the preview its area is drawn, which leaves room for the area's effects.
constexpr int AreaSortingGap = 5;

} // namespace

void PreviewDecorationAreaView::Describe(TypeBuilder<PreviewDecorationAreaView>& type) {
    type.Base<View>().Field("areaLoadingViewAssetReference",
                            &PreviewDecorationAreaView::areaLoadingViewAssetReference_);
}

void PreviewDecorationAreaView::OnEnable() {
    View::OnEnable();
    // The sorting order can only be set once the area view exists, hence the callback. With the
    // preview's canvas at 20, the area is drawn at 15.
    area_.Load(viewManager(), areaLoadingViewAssetReference_, *areaDescription,
               [this] { area_.areaView()->SetSortingOrder(canvas()->sortingOrder() - AreaSortingGap); });
}

void PreviewDecorationAreaView::OnDisable() {
    View::OnDisable();
    // Empties the slot so that the next OnEnable starts its load afresh.
    area_.Clear();
}
