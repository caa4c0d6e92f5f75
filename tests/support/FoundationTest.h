#pragma once

#include "foundation/RegisterTypes.h"
#include "support/HostTest.h"

/// A running host that knows the foundation's types.
class FoundationTest : public HostTest {
protected:
    FoundationTest() : HostTest(RegisterFoundationTypes) {}
};
