#pragma once

#include "host/ui/controls/Selectable.h"

class ToggleGroup;

/// A control that a click switches on or off. It keeps `whenOn` and `whenOff` active to match.
class Toggle : public Selectable, public IClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool isOn() const { return isOn_; }

    /// The rest of its group is switched off, and says so, before this one says that it is on.
    void SetIsOn(bool isOn);

    /// Does not raise this toggle's `onValueChanged`: for showing a value that came from elsewhere.
    void SetIsOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;
    void OnFieldsChanged() override;

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Apply();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<SceneObject> whenOn_;
    Ref<SceneObject> whenOff_;
};

/// At most one of the toggles that name this group is on. A click does not switch that one off, unless the
/// group `allowsNone`.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

private:
    friend class Toggle;

    bool allowsNone_ = false;
    Ref<Toggle> lastSwitchedOn_;
};
