/*
 * Registers the `clicked` event beside the Graphic fields, so that data can bind a handler.
 */
#include "home/dialogue/DialogueInputEventSystemHandler.h"

#include "host/core/TypeBuilder.h"

void DialogueInputEventSystemHandler::Describe(TypeBuilder<DialogueInputEventSystemHandler>& type) {
    type.Base<Graphic>().Field("clicked", &DialogueInputEventSystemHandler::clicked);
}
