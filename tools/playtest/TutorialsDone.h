#pragma once

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/IServiceLocator.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"
#include "player/tutorials/TutorialStateItem.h"

/// Counts every tutorial of the game as done, and skips one that runs, so that a test of the parts that
/// scripts use has the screen to itself. The caller then runs a few frames.
inline void CompleteEveryTutorial(IServiceLocator& locator) {
    const auto state = locator.GetService<IAccountManager>()->localUser()->FindItem<TutorialStateItem>();
    for (const Ref<TutorialDescription>& tutorial :
         locator.GetService<IDescriptionDatabase>()->FindDescriptions<TutorialDescription>()) {
        if (state && !state->IsCompleted(*tutorial)) state->Add(*tutorial);
    }
    const Ref<TutorialManager> manager = locator.GetService<TutorialManager>();
    if (manager->isShowingTutorial()) manager->InterruptTutorial();
}
