#pragma once

#include <memory>
#include <span>
#include <typeinfo>

#include "player/rewards/Reward.h"
#include "player/validation/ValidationCommand.h"

class Achievement;
class TutorialDescription;

/// Holds the commands that change the player's record, and decides when that record is saved.
class IValidationService {
public:
    virtual ~IValidationService() = default;

    /// Makes the one instance of that command. Throws when there is one already.
    template <class T>
    void RegisterCommand() {
        AddCommand(std::make_unique<T>());
    }

    /// Throws for a command that was never registered.
    template <class T>
    Ref<T> GetCommand() const {
        return static_cast<T*>(&FindCommand(typeid(T)));
    }

    /// Asks for a save, unless a batch is open.
    virtual void Flush() = 0;
    virtual void ForceFlush() = 0;

    // A batch holds saves back, so that a tutorial is saved whole or not at all.
    virtual void StartBatch() = 0;
    virtual void EndBatch() = 0;

    // These two change the saved record only; the caller has changed the live one.
    virtual void AddTutorialItem(const ItemDescription& itemDescription, int count) = 0;
    virtual void CompleteTutorial(const TutorialDescription& tutorialDescription, const Rewards& rewards) = 0;

    virtual void ReportAchievementsProgress(std::span<const Achievement* const> achievements) = 0;

private:
    virtual void AddCommand(std::unique_ptr<ValidationCommand> command) = 0;
    virtual ValidationCommand& FindCommand(const std::type_info& type) const = 0;
};
