/*
 * Registers by name what all graphics have in common; derived types include it through
 * `Base<Graphic>()`.
 */
#include "host/ui/canvas/Graphic.h"

#include "host/core/TypeBuilder.h"

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("takesHits", &Graphic::takesHits)
        .Field("drawsOutsideMask", &Graphic::drawsOutsideMask)
        .Operation("SetColor", &Graphic::SetColor);
}
