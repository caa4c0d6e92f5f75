/*
 * A read-only set of yes-or-no questions through which requirements learn of progress and screen
 * state, without depending on who answers them. Descriptions are passed by reference, so a caller
 * must have a real one before it asks.
 */
#pragma once

#include "host/core/AssetReference.h"

class BaseLevelDescription;
class DecorationAreaTaskDescription;
class Template;
class TutorialDescription;

/// All that a requirement may ask about the player and the screen.
class IRequirementContext {
public:
    virtual ~IRequirementContext() = default;

    virtual bool HasCompletedTask(const DecorationAreaTaskDescription& task) const = 0;
    virtual bool HasCompletedTutorial(const TutorialDescription& tutorial) const = 0;
    virtual bool HasCompletedLevel(const BaseLevelDescription& level) const = 0;
    virtual bool IsViewActive(const AssetReference<Template>& viewPrefabReference) const = 0;
    virtual bool IsLevelActive(const BaseLevelDescription& level) const = 0;
};
