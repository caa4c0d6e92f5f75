/*
 * Registers the command base class, which has no fields of its own.
 */
#include "home/tutorials/commands/StepCommand.h"

#include "host/core/TypeBuilder.h"

void StepCommand::Describe(TypeBuilder<StepCommand>&) {}
