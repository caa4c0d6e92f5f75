#pragma once

#include "foundation/Names.h"
#include "host/core/Describe.h"

/// A small action of a tutorial script, run as a command step starts or finishes, or all at once by a command
/// tutorial. It finds what it acts on when it runs; a missing target is a data error, logged.
class StepCommand {
public:
    static void Describe(TypeBuilder<StepCommand>& type);
    virtual ~StepCommand() = default;

    virtual void AssignServices(IServiceLocator&) {}
    virtual void Run() = 0;
};
