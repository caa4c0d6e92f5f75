/*
 * Declares a command registry that leaves the saving part of the service interface to derived
 * classes.
 */
#pragma once

#include <typeindex>
#include <unordered_map>

#include "player/validation/IValidationService.h"

/// The part of a validation service that keeps the commands.
class ValidationService : public Tracked, public IValidationService, public IServiceConsumer {
public:
    void AssignServices(IServiceLocator& serviceLocator) override { serviceLocator_ = &serviceLocator; }

private:
    void AddCommand(std::unique_ptr<ValidationCommand> command) final;
    ValidationCommand& FindCommand(const std::type_info& type) const final;

    Ref<IServiceLocator> serviceLocator_;
    // Owns the commands, one for each dynamic type, so a reference from `FindCommand` points into
    // this map.
    std::unordered_map<std::type_index, std::unique_ptr<ValidationCommand>> commands_;
};
