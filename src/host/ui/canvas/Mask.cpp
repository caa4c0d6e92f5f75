/*
 * Registers a mask's settings, which `CanvasList` reads at each drawing.
 */
#include "host/ui/canvas/Mask.h"

#include "host/core/TypeBuilder.h"

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field("shape", &Mask::shape).Field("showsImage", &Mask::showsImage);
}
