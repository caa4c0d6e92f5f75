#include "host/ui/controls/Toggle.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("whenOn", &Toggle::whenOn_)
        .Field("whenOff", &Toggle::whenOff_)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn_ == isOn) return;
    SetIsOnSilently(isOn);
    // A handler of the toggle that went off may have switched this one back.
    if (isOn_ == isOn) onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnSilently(bool isOn) {
    isOn_ = isOn;
    Apply();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn_ && group_ && !group_->allowsNone_;
    if (acceptsInput() && !mustStayOn) SetIsOn(!isOn_);
}

void Toggle::OnFieldsChanged() {
    // The group must know from the start, as another toggle may be switched on before this one is enabled.
    if (isOn_ && group_ && !group_->lastSwitchedOn_) group_->lastSwitchedOn_ = this;
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Apply();
}

void Toggle::Apply() {
    if (whenOn_) whenOn_->SetActive(isOn_);
    if (whenOff_) whenOff_->SetActive(!isOn_);
    if (!isOn_ || !group_) return;
    const Ref<Toggle> previous = std::exchange(group_->lastSwitchedOn_, this);
    if (previous && previous != this) previous->SetIsOn(false);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowsNone", &ToggleGroup::allowsNone_);
}
