#pragma once

#include <string>
#include <vector>

#include "foundation/descriptions/CheckedName.h"
#include "home/tutorials/steps/ScriptStep.h"

class UITagManager;

/// Taps a tagged control by script, as a finger would, and finishes at once. The tag may be on an inactive
/// object.
class AutoPressButtonScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<AutoPressButtonScriptStep>& type);

    UITagName uiTag;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    void Press() const;

    Ref<UITagManager> uiTagManager_;
};

/// Shows or hides every object that carries one of the tags, and finishes at once.
class ToggleUIScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<ToggleUIScriptStep>& type);

    std::vector<UITagName> tags;
    bool showUI = false;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    Ref<UITagManager> uiTagManager_;
};
