#include "app/RegisterTypes.h"

#include "foundation/RegisterTypes.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
}
