#pragma once

#include "host/ui/UIComponent.h"

/// A component that sets the size of its own rectangle, or the places of its children's.
class LayoutController : public UIComponent {
public:
    /// Called for widths and then for heights, on parents before their children.
    virtual void Arrange(Axis axis) = 0;

    void OnFieldsChanged() override { Invalidate(); }

protected:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnParentChanged() override { Invalidate(); }

    void Invalidate();

private:
    friend class Layout;

    bool isQueued_ = false;
};
