#pragma once

#include <optional>
#include <string>

#include "host/animation/clips/Animator.h"

/// Ties one parameter of an animator to a value, so that content can bind events to it.
class AnimatorParameter final : public Component {
public:
    static void Describe(TypeBuilder<AnimatorParameter>& type);

    Ref<Animator> overrideAnimator;

    /// Applies whichever of the three values suits the parameter; a trigger gets none.
    bool setValueWhenEnabled = false;
    bool boolValue = false;
    float floatValue = 0;
    int intValue = 0;

    const std::string& parameterName() const { return parameterName_; }
    NameHash parameterNameHash() const { return parameterNameHash_; }
    void SetParameterName(std::string name);

    /// The override, or else the nearest one on this object or above it, which is kept once found.
    Ref<Animator> animator();

    void SetBool(bool value);
    void SetFloat(float value);
    void SetInteger(int value);
    void SetTrigger();

    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    std::optional<ParameterType> parameterType();

    std::string parameterName_;
    NameHash parameterNameHash_ = NameHash::None;
    Ref<Animator> foundAnimator_;
    std::optional<ParameterType> parameterType_;
};
