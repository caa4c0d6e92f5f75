#pragma once

#include "host/ui/layout/LayoutController.h"

/// Sizes its rectangle to what the object prefers, a label's text or a group's children, but never below its
/// least size.
class FitToContent final : public LayoutController {
public:
    static void Describe(TypeBuilder<FitToContent>& type);

    bool Fits(Axis axis) const { return enabled() && (axis == AxisX ? width_ : height_); }
    void SetFits(Axis axis, bool fits);

    void Arrange(Axis axis) override;

private:
    bool width_ = false;
    bool height_ = false;
    Vec2 least_{0, 0};
};
