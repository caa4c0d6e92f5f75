#pragma once

#include <array>
#include <map>

#include "host/core/Enum.h"
#include "host/scene/Component.h"

class Button;

enum class ButtonStateName { Locked, Active, Disabled, Selected, Empty };
ENUM_NAMES(ButtonStateName, Locked, Active, Disabled, Selected, Empty)

/// Marks the object below a `ToggleButton` that is shown in one of its states.
class ButtonState final : public Component {
public:
    static void Describe(TypeBuilder<ButtonState>& type);

    ButtonStateName state = ButtonStateName::Locked;
};

class IRefreshable {
public:
    virtual ~IRefreshable() = default;

    virtual void Refresh() = 0;
};

class ILockable {
public:
    virtual ~ILockable() = default;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

/// A button with a look for each state. It takes taps unless it is `Locked` or `Disabled`.
class ToggleButton : public Component, public IRefreshable, public ILockable {
public:
    static void Describe(TypeBuilder<ToggleButton>& type);

    /// The states in which the button takes taps.
    static constexpr std::array activeStates{ButtonStateName::Active, ButtonStateName::Selected,
                                             ButtonStateName::Empty};

    Ref<Button> button;

    ButtonStateName state() const { return state_; }
    void SetState(ButtonStateName state);

    bool isSelected() const { return state_ == ButtonStateName::Selected; }
    bool isActive() const { return state_ == ButtonStateName::Active; }
    bool isLocked() const { return state_ == ButtonStateName::Locked; }
    bool isEmpty() const { return state_ == ButtonStateName::Empty; }

    // None of these changes a locked button; only `Activate(false)` changes an empty one.
    void Activate(bool checkEmptyState);
    void Deactivate();
    void Select();
    void Empty();

    void Lock() override { SetState(ButtonStateName::Locked); }
    void Unlock() override { SetState(ButtonStateName::Active); }

    /// Selects the button from any other state, even `Locked`.
    virtual void Toggle();
    void Refresh() override;

    void Check() const override;

protected:
    void OnCreate() override;
    virtual void HandleStateChanged();

private:
    std::map<ButtonStateName, Ref<ButtonState>> states_;
    ButtonStateName state_ = ButtonStateName::Active;
};
