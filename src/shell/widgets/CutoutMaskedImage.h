#pragma once

#include "host/ui/canvas/Image.h"

class Mask;

/// An image with a hole in it: it is drawn only outside the shape of the nearest `Mask` above.
class CutoutMaskedImage final : public Image {
public:
    CutoutMaskedImage() { drawsOutsideMask = true; }

    /// The mask whose shape is left out, on the nearest object above that has one, active or not. Empty
    /// when there is none, and then the whole image is drawn.
    Ref<Mask> parentMask() const { return parentMask_; }

protected:
    void OnCreate() override { FindParentMask(); }
    void OnParentChanged() override;

private:
    void FindParentMask();

    Ref<Mask> parentMask_;
};
