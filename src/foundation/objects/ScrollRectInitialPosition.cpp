/*
 * Applies a stored scroll position once, at start. The view is looked up again then and used
 * without a test, so it relies on the rule that `Check` enforces: a ScrollView on the same object.
 */
#include "foundation/objects/ScrollRectInitialPosition.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/ScrollView.h"

void ScrollRectInitialPosition::Describe(TypeBuilder<ScrollRectInitialPosition>& type) {
    type.Field("initialNormalizedPosition", &ScrollRectInitialPosition::initialNormalizedPosition);
}

void ScrollRectInitialPosition::Check() const {
    if (!object().GetComponent<ScrollView>())
        throw ContentException("ScrollRectInitialPosition needs a ScrollView on its object");
}

void ScrollRectInitialPosition::OnStart() {
    object().GetComponent<ScrollView>()->SetNormalizedPosition(initialNormalizedPosition);
}
