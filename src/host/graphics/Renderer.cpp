/*
 * Registers the drawable base and adds no fields of its own.
 */
#include "host/graphics/Renderer.h"

#include "host/core/TypeBuilder.h"

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Drawable>();
}
