/*
 * Keeps the throw for an empty `Ref` out of the template.
 */
#include "host/core/Ref.h"

#include "host/core/Exceptions.h"

void ThrowEmptyRef() {
    throw EmptyRefException("An empty Ref was used: it was never set, or its target has been destroyed.");
}
