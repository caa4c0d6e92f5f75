#include "home/RegisterTypes.h"

#include "host/core/TypeBuilder.h"

void RegisterHomeTypes(TypeRegistry& types) {
    types.Add<>();
}
