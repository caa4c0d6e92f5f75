#pragma once

#include <vector>

#include "home/tutorials/steps/ScriptStep.h"

class IAccountManager;
class IValidationService;
class ItemDescription;

/// What a tutorial hands over: `count` of an item, though never past `maxCount` (-1 sets no cap). A player
/// who holds more than the cap is brought down to it.
struct AddItemsScriptStepEntry {
    static void Describe(TypeBuilder<AddItemsScriptStepEntry>& type);

    Ref<ItemDescription> itemDescription;
    int count = 0;
    int maxCount = -1;
};

/// Gives items to the player, in the live record and the saved one alike, and finishes at once. The saved
/// record keeps them once the tutorial's saves are let go.
class AddItemsScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<AddItemsScriptStep>& type);

    std::vector<AddItemsScriptStepEntry> entries;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    Ref<IAccountManager> accountManager_;
    Ref<IValidationService> validationService_;
};
