#pragma once

#include "foundation/RegisterTypes.h"
#include "player/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "support/HostTest.h"

/// A running host that knows the types of the services and of what they stand on.
class ServicesTest : public HostTest {
protected:
    ServicesTest()
        : HostTest([](TypeRegistry& types) {
              RegisterFoundationTypes(types);
              RegisterPlayerTypes(types);
              RegisterServicesTypes(types);
          }) {}
};
