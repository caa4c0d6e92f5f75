#include "app/RegisterTypes.h"

#include "foundation/RegisterTypes.h"
#include "gameplay/RegisterTypes.h"
#include "home/RegisterTypes.h"
#include "player/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "shell/RegisterTypes.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterShellTypes(types);
    RegisterPlayerTypes(types);
    RegisterServicesTypes(types);
    RegisterGameplayTypes(types);
    RegisterHomeTypes(types);
}
