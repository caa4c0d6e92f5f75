#pragma once

#include "host/ui/RectTransform.h"

/// A component that works on its object's rectangle. An object that has none gets one that fills its
/// parent, the first time it is active.
class UIComponent : public Component {
public:
    RectTransform& rectTransform() const {
        if (!rectTransform_) rectTransform_ = &RectTransform::Ensure(object());
        return *rectTransform_;
    }

protected:
    void OnCreate() override { rectTransform(); }

private:
    mutable Ref<RectTransform> rectTransform_;
};
