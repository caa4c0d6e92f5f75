/*
 * Invalidates the canvas that last listed a part as well as the one around it, since moving a part
 * can change its canvas.
 */
#include "host/ui/canvas/CanvasPart.h"

#include "host/ui/canvas/Canvas.h"

void CanvasPart::OnParentChanged() {
    if (isActiveAndEnabled()) Relist();
}

void CanvasPart::Relist() {
    if (listedBy_) listedBy_->InvalidateList();
    Canvas::InvalidateListAround(object());
}
