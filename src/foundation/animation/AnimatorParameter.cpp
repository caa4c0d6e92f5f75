/*
 * Keeps a parameter's name and a value for each kind, and passes values on to the animator by the
 * hash of the name. The setters with a value store what they send, so that enabling the component
 * can send it again. The hash and the cached type both depend on the name, so OnFieldsChanged
 * renews the one and drops the other.
 */
#include "foundation/animation/AnimatorParameter.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
    type.Field("parameterName", &AnimatorParameter::parameterName_)
        .Field("overrideAnimator", &AnimatorParameter::overrideAnimator)
        .Field("setValueWhenEnabled", &AnimatorParameter::setValueWhenEnabled)
        .Field("boolValue", &AnimatorParameter::boolValue)
        .Field("floatValue", &AnimatorParameter::floatValue)
        .Field("intValue", &AnimatorParameter::intValue)
        .Operation("SetBool", &AnimatorParameter::SetBool)
        .Operation("SetFloat", &AnimatorParameter::SetFloat)
        .Operation("SetInteger", &AnimatorParameter::SetInteger)
        .Operation("SetTrigger", &AnimatorParameter::SetTrigger);
}

void AnimatorParameter::SetParameterName(std::string name) {
    if (name == parameterName_) return;
    parameterName_ = std::move(name);
    OnFieldsChanged();
}

Ref<Animator> AnimatorParameter::animator() {
    // The override is read on each call and not cached, so setting it later takes effect at once,
    // even after a search has found another animator.
    if (overrideAnimator) return overrideAnimator;
    if (!foundAnimator_) foundAnimator_ = object().GetComponentInParents<Animator>();
    return foundAnimator_;
}

void AnimatorParameter::SetBool(bool value) {
    // Stored as well as sent, so that with setValueWhenEnabled the next enable applies the latest
    // value.
    boolValue = value;
    animator()->SetBool(parameterNameHash_, value);
}

void AnimatorParameter::SetFloat(float value) {
    floatValue = value;
    animator()->SetFloat(parameterNameHash_, value);
}

void AnimatorParameter::SetInteger(int value) {
    intValue = value;
    animator()->SetInteger(parameterNameHash_, value);
}

void AnimatorParameter::SetTrigger() {
    animator()->SetTrigger(parameterNameHash_);
}

void AnimatorParameter::OnFieldsChanged() {
    parameterNameHash_ = HashName(parameterName_);
    parameterType_.reset();
}

void AnimatorParameter::OnEnable() {
    if (!setValueWhenEnabled) return;
    const std::optional<ParameterType> type = parameterType();
    // A parameter that the animator does not have gives no type, which equals none of the three,
    // so nothing is sent.
    if (type == ParameterType::Bool) SetBool(boolValue);
    if (type == ParameterType::Float) SetFloat(floatValue);
    if (type == ParameterType::Int) SetInteger(intValue);
}

std::optional<ParameterType> AnimatorParameter::parameterType() {
    // Only a hit is kept: while the parameter is not found, each call searches again.
    if (!parameterType_) {
        if (const auto* const parameter = animator()->FindParameter(parameterNameHash_))
            parameterType_ = parameter->type;
    }
    return parameterType_;
}
