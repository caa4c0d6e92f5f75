/*
 * Keeps commands under their dynamic type and hands them out by it. The service needs its own
 * locator before commands are added, because each new one gets its services from there.
 */
#include "player/validation/ValidationService.h"

#include "host/core/TypeName.h"

void ValidationService::AddCommand(std::unique_ptr<ValidationCommand> command) {
    ValidationCommand& added = *command;
    added.AssignServices(*serviceLocator_);
    const std::type_info& type = typeid(added);
    // A second command of the same type leaves the first one in place and throws.
    if (!commands_.try_emplace(type, std::move(command)).second) {
        throw ArgumentException(ShortNameOf(type) + " is already registered.");
    }
}

ValidationCommand& ValidationService::FindCommand(const std::type_info& type) const {
    const auto found = commands_.find(type);
    if (found == commands_.end()) throw ArgumentException(ShortNameOf(type) + " was never registered.");
    return *found->second;
}
