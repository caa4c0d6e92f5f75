/*
 * Reports that a system was asked for while none was alive, naming its type.
 */
#include "host/core/Ambient.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeName.h"

void ThrowNoAmbient(const std::type_info& type) {
    throw InvalidOperationException("There is no " + ShortNameOf(type) + "; start a Host first.");
}
