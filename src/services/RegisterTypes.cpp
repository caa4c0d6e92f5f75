#include "services/RegisterTypes.h"

#include "host/core/TypeBuilder.h"

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<>();
}
