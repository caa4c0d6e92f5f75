#include "host/ui/layout/FitToContent.h"

#include "host/core/TypeBuilder.h"
#include "host/ui/layout/Layout.h"

void FitToContent::Describe(TypeBuilder<FitToContent>& type) {
    type.Field("width", &FitToContent::width_)
        .Field("height", &FitToContent::height_)
        .Field("least", &FitToContent::least_);
}

void FitToContent::SetFits(Axis axis, bool fits) {
    (axis == AxisX ? width_ : height_) = fits;
    Invalidate();
}

void FitToContent::Arrange(Axis axis) {
    if (!Fits(axis)) return;
    if (const std::optional<float> size = Layout::PreferredSize(object(), axis))
        rectTransform().SetSize(axis, std::max(*size, least_[axis]));
}
