#pragma once

#include "host/ui/UIComponent.h"
#include "host/ui/layout/ILayoutElement.h"

/// Tells the layout what an object wants, over whatever its other components say.
class LayoutElement final : public UIComponent, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    std::optional<float> PreferredSize(Axis axis) const override { return axis == AxisX ? width_ : height_; }

    /// The object's share of the room that its row or column has left over, or is short of.
    float flex() const { return enabled() ? flex_ : 0; }

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignoreLayout);

    void OnFieldsChanged() override;

private:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

    std::optional<float> width_;
    std::optional<float> height_;
    float flex_ = 0;
    bool ignoreLayout_ = false;
};
