/*
 * Lists the kinds of analytics event, once as enumerators and once as the names that `ENUM_NAMES`
 * ties to them.
 */
#pragma once

#include "host/core/Enum.h"

/// Spelled as they go on the wire. New ones go last.
enum class AnalyticsEventName {
    // The value 0, and what a settings rule has for a name until one is given.
    Undefined,
    newPlayer,
    clientDevice,
    adjustAttribution,
    gameLaunchSuccess,
    gameAttributeUpdate,
    tutorialStep,
    levelStart,
    levelQuit,
    matchEnd,
    backgroundGame,
    foregroundGame,
    error,
    areaUnlocked,
    taskUnlocked,
    taskCompleted,
    areaCompleted,
    boosterPurchased,
    livesPurchased,
    continuePurchased,
    gameAccountLinked,
    gameAccountSwitch,
    gameAccountRestore,
    uiInteraction,
};
// Repeats the enumerators above in the same order; a new one has to be added to both lists.
ENUM_NAMES(AnalyticsEventName, Undefined, newPlayer, clientDevice, adjustAttribution, gameLaunchSuccess,
           gameAttributeUpdate, tutorialStep, levelStart, levelQuit, matchEnd, backgroundGame, foregroundGame,
           error, areaUnlocked, taskUnlocked, taskCompleted, areaCompleted, boosterPurchased, livesPurchased,
           continuePurchased, gameAccountLinked, gameAccountSwitch, gameAccountRestore, uiInteraction)
