#pragma once

#include "host/ui/UIComponent.h"

/// Something that a canvas keeps in its list: a graphic, a mask or a filter. A class that overrides
/// `OnEnable`, `OnDisable` or `OnParentChanged` calls this one's too.
class CanvasPart : public UIComponent {
protected:
    void OnEnable() override { Relist(); }
    void OnDisable() override { Relist(); }
    void OnParentChanged() override;

private:
    friend class CanvasList;

    void Relist();

    Ref<Canvas> listedBy_;
};

/// Changes how the graphics on its object, and all below it, look and take hits. It is asked every frame.
class CanvasFilter : public CanvasPart {
public:
    virtual Color tint() const = 0;
    virtual bool allowsHits() const { return true; }
};
