#include "host/ui/controls/TextInput.h"

#include "host/core/Exceptions.h"
#include "host/core/FrameTime.h"
#include "host/core/HostLocal.h"
#include "host/core/TypeBuilder.h"
#include "host/core/Unicode.h"
#include "host/platform/Input.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Label.h"

namespace {

constexpr double BlinkSeconds = 1;

constinit HostLocal<Ref<TextInput>> focused;

bool WasAnyPointerPressed() {
    const Input& input = Input::Get();
    return input.WasMousePressed(0) ||
           std::ranges::any_of(input.touches(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

} // namespace

void TextInput::Describe(TypeBuilder<TextInput>& type) {
    type.Base<Selectable>()
        .Field("label", &TextInput::label_)
        .Field("placeholder", &TextInput::placeholder_)
        .Field("caret", &TextInput::caret_)
        .Field("text", &TextInput::text_)
        .Field("integerOnly", &TextInput::integerOnly_)
        .Field("characterLimit", &TextInput::characterLimit_)
        .Field("onValueChanged", &TextInput::onValueChanged)
        .Field("onSubmit", &TextInput::onSubmit)
        .Operation("SetText", &TextInput::SetText);
}

void TextInput::Check() const {
    if (!label_) throw ArgumentException("a TextInput needs a label");
}

void TextInput::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextSilently(text);
    if (text_ != before) onValueChanged.Raise(text_);
}

void TextInput::SetTextSilently(const std::string& text) {
    std::u32string characters;
    caretIndex_ = 0;
    Insert(characters, text);
    text_ = Unicode::Encode(characters);
    if (isActiveAndEnabled()) Show();
}

bool TextInput::isFocused() const {
    return *focused == this;
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!acceptsInput()) return;
    caretIndex_ = IndexNear(event.position);
    const Ref<TextInput> previous = std::exchange(*focused, this);
    if (previous && previous != this) previous->Show();
    Show();
}

void TextInput::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void TextInput::OnUpdate() {
    if (label_->textBox() != shownIn_) Show();
    if (!isFocused()) return;
    if (!acceptsInput() || (WasAnyPointerPressed() && !isPressed())) return Blur();

    // A handler may take the focus away, or destroy this, between two keystrokes.
    for (const InputEvent& keystroke : Input::Get().keystrokes()) {
        if (isFocused()) Take(keystroke);
    }
    const double blink = std::fmod(FrameTime::Get().unscaledTime() - blinkStart_, BlinkSeconds);
    if (caret_) caret_->SetActive(isFocused() && blink < BlinkSeconds / 2);
}

void TextInput::Blur() {
    if (!isFocused()) return;
    *focused = nullptr;
    if (isActiveAndEnabled()) Show();
}

void TextInput::Take(const InputEvent& keystroke) {
    if (keystroke.kind == InputEvent::Kind::KeyDown && keystroke.key == Key::Enter) {
        Blur();
        return onSubmit.Raise(text_);
    }
    const std::string before = text_;
    Edit(keystroke);
    Show();
    if (text_ != before) onValueChanged.Raise(text_);
}

void TextInput::Edit(const InputEvent& keystroke) {
    std::u32string characters = Unicode::Decode(text_);
    caretIndex_ = std::min(caretIndex_, characters.size());
    if (keystroke.kind == InputEvent::Kind::Text) {
        Insert(characters, keystroke.text);
    } else {
        switch (keystroke.key) {
            case Key::Backspace:
                if (caretIndex_ > 0) characters.erase(--caretIndex_, 1);
                break;
            case Key::Delete: characters.erase(caretIndex_, 1); break;
            case Key::Left: caretIndex_ = std::max<std::size_t>(caretIndex_, 1) - 1; break;
            case Key::Right: caretIndex_ = std::min(caretIndex_ + 1, characters.size()); break;
            case Key::Home: caretIndex_ = 0; break;
            case Key::End: caretIndex_ = characters.size(); break;
            default: break;
        }
    }
    text_ = Unicode::Encode(characters);
}

void TextInput::Insert(std::u32string& characters, std::string_view typed) {
    for (const char32_t character : Unicode::Decode(typed)) {
        if (Accepts(characters, character)) characters.insert(caretIndex_++, 1, character);
    }
}

bool TextInput::Accepts(std::u32string_view characters, char32_t typed) const {
    if (typed < ' ' || (characterLimit_ && std::ssize(characters) >= *characterLimit_)) return false;
    if (!integerOnly_) return true;
    if (caretIndex_ == 0 && characters.starts_with('-')) return false;
    return (typed >= '0' && typed <= '9') || (typed == '-' && caretIndex_ == 0);
}

std::size_t TextInput::IndexNear(Vec2 screenPoint) const {
    const TextLayout& layout = label_->layout();
    const float x = label_->rectTransform().ScreenToLocal(screenPoint).x - label_->textBox().min.x;
    std::size_t index = 0;
    while (index < layout.characters().size() &&
           x > (layout.PenBefore(index).x + layout.PenBefore(index + 1).x) / 2)
        ++index;
    return firstShown_ + index;
}

void TextInput::Show() {
    ShowTextAroundCaret();
    if (placeholder_) placeholder_->SetActive(text_.empty());
    if (!caret_) return;
    blinkStart_ = FrameTime::Get().unscaledTime();
    caret_->SetActive(isFocused());
    if (!isFocused()) return;
    const Vec2 place(shownIn_.min.x + label_->layout().PenBefore(caretIndex_ - firstShown_).x,
                     shownIn_.center().y);
    caret_->transform().SetPosition(label_->transform().TransformPoint(place));
}

void TextInput::ShowTextAroundCaret() {
    TextStyle style = label_->style();
    style.wraps = false;
    style.minSize.reset();
    label_->SetStyle(style);
    label_->SetText(text_);
    shownIn_ = label_->textBox();

    const std::u32string characters = Unicode::Decode(text_);
    const TextLayout& whole = label_->layout();
    const auto fits = [&](std::size_t from, std::size_t to) {
        return from == to || whole.PenBefore(to).x - whole.PenBefore(from).x <= shownIn_.width();
    };
    caretIndex_ = isFocused() ? std::min(caretIndex_, characters.size()) : 0;
    firstShown_ = std::min(firstShown_, caretIndex_);
    while (!fits(firstShown_, caretIndex_)) ++firstShown_;
    while (firstShown_ > 0 && fits(firstShown_ - 1, characters.size())) --firstShown_;
    std::size_t end = caretIndex_;
    while (end < characters.size() && fits(firstShown_, end + 1)) ++end;
    label_->SetText(Unicode::Encode(characters.substr(firstShown_, end - firstShown_)));
}
