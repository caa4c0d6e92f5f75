/*
 * Holds the tagged rectangle between frames and lays the spotlight over its centre, in its size.
 * The tag is looked up only while no rectangle is held, so a found target costs no further search.
 */
#include "shell/widgets/TutorialSpotlight.h"

#include "foundation/objects/RectTransformUtils.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "shell/tags/UITagManager.h"

void TutorialSpotlight::Describe(TypeBuilder<TutorialSpotlight>& type) {
    type.Field("targetUITag", &TutorialSpotlight::targetUITag)
        .Field("spotlightTransform", &TutorialSpotlight::spotlightTransform)
        .Operation("SetTarget", &TutorialSpotlight::SetTarget);
}

void TutorialSpotlight::SetTarget(const std::string& tagName) {
    targetUITag = tagName;
    // Emptying this makes the next OnUpdate search for the new tag; otherwise the spotlight would
    // stay on the old target.
    targetTransform_ = nullptr;
}

void TutorialSpotlight::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
}

void TutorialSpotlight::Check() const {
    if (!spotlightTransform) throw ContentException("TutorialSpotlight needs a spotlightTransform");
}

void TutorialSpotlight::OnUpdate() {
    if (!targetTransform_ && tagManager_ && !targetUITag.empty()) {
        if (const auto tag = tagManager_->FindUITag(targetUITag))
            targetTransform_ = tag->object().GetComponent<RectTransform>();
    }
    // Without a target nothing is moved or sized, and the search is repeated next frame.
    if (!targetTransform_) return;
    const Vec2 center = RectTransformUtils::GetWorldCenterPosition(*targetTransform_);
    // Done every frame, so a target that moves is followed.
    spotlightTransform->SetAnchoredPosition(
        RectTransformUtils::WorldToAnchorPosition(*spotlightTransform, center));
    spotlightTransform->SetSize(targetTransform_->size());
}
