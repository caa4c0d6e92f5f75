#pragma once

#include <string>

#include "host/ui/controls/Selectable.h"

class Label;
struct InputEvent;

/// One line that the player can type in. A tap gives it the keyboard; Enter or a press elsewhere takes it
/// away.
///
/// It owns what its `label` says, and shows there as much of a long text as fits around the caret. The
/// `placeholder` is active while there is no text; the `caret` is any object, which it moves and blinks.
class TextInput final : public Selectable, public IClickHandler {
public:
    static void Describe(TypeBuilder<TextInput>& type);

    const std::string& text() const { return text_; }

    /// As if it were typed into the empty field: what the field does not take is left out.
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);

    bool isFocused() const;

    void OnPointerClick(const PointerEvent& event) override;
    void Check() const override;

    BoundEvent<std::string> onValueChanged;

    /// Enter was pressed.
    BoundEvent<std::string> onSubmit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Blur();
    void Take(const InputEvent& keystroke);
    void Edit(const InputEvent& keystroke);
    void Insert(std::u32string& characters, std::string_view typed);
    bool Accepts(std::u32string_view characters, char32_t typed) const;
    std::size_t IndexNear(Vec2 screenPoint) const;

    void Show();
    void ShowTextAroundCaret();

    Ref<Label> label_;
    Ref<SceneObject> placeholder_;
    Ref<SceneObject> caret_;
    std::string text_;

    /// Takes only digits, and a minus sign before them.
    bool integerOnly_ = false;
    std::optional<int> characterLimit_;

    // In characters.
    std::size_t caretIndex_ = 0;
    std::size_t firstShown_ = 0;

    Rect shownIn_;
    double blinkStart_ = 0;
};
