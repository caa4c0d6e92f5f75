/*
 * Builds the exception for a failed service lookup, with the type's full name in its message.
 * Keeping a bare pointer is enough, as `type_info` objects last until the program ends.
 */
#include "foundation/services/IServiceLocator.h"

#include "host/core/TypeName.h"

namespace Corvantine {

ServiceNotFoundException::ServiceNotFoundException(const std::type_info& serviceType)
    : Exception("No service was found to match the given type " + FullNameOf(serviceType)),
      serviceType_(&serviceType) {}

} // namespace Corvantine
