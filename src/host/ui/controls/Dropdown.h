#pragma once

#include <string>
#include <vector>

#include "host/ui/controls/Selectable.h"

class Label;

/// Shows one of several texts in its `caption`; a tap opens a list to choose from, above everything else.
///
/// `list` is an inactive child that is cloned for each opening. The `Toggle` in it, with the `Label` in that,
/// is the pattern for an option, and a layout group around it arranges the copies.
class Dropdown final : public Selectable, public IClickHandler {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& options() const { return options_; }

    /// Closes the list, and keeps the value as far as the new options reach. Raises nothing.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 when there are none. One that is out of range is clamped.
    int value() const { return value_; }
    void SetValue(int value);
    void SetValueSilently(int value);

    bool isOpen() const { return static_cast<bool>(popup_); }

    void OnPointerClick(const PointerEvent& event) override;
    void Check() const override;

    BoundEvent<int> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void Close();
    void AddOptionsTo(const SceneObject& list);

    Ref<Label> caption_;
    Ref<SceneObject> list_;
    std::vector<std::string> options_;
    int value_ = 0;

    Ref<SceneObject> popup_;
};
