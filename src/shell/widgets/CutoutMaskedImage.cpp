/*
 * Looks up the nearest Mask again at each change of parent, starting at the parent, so a Mask on
 * the image's own object does not count.
 */
#include "shell/widgets/CutoutMaskedImage.h"

#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Mask.h"

void CutoutMaskedImage::OnParentChanged() {
    Image::OnParentChanged();
    FindParentMask();
}

void CutoutMaskedImage::FindParentMask() {
    const SceneObject* const parent = object().parent();
    parentMask_ = parent ? parent->GetComponentInParents<Mask>() : nullptr;
}
