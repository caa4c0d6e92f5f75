#pragma once

#include "host/ui/canvas/Image.h"

/// An image with a hole in it: it is drawn only outside the shape of the nearest `Mask` above.
class CutoutMaskedImage final : public Image {
public:
    CutoutMaskedImage() { drawsOutsideMask = true; }
};
