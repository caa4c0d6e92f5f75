#include "home/RegisterTypes.h"

#include "home/screen/MainMenuSceneController.h"
#include "host/core/TypeBuilder.h"

void RegisterHomeTypes(TypeRegistry& types) {
    types.Add<MainMenuSceneController>();
}
