/*
 * Declares the call that adds the services' types to a registry.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterServicesTypes(TypeRegistry& types);
