/*
 * Lays a text out only when it is asked for, in two cached steps: shaping depends on the text and
 * style, arranging also on the size of the box. A change of either text or style drops the shaped
 * text and tells the subclass; `layout` later redoes the steps that are due.
 */
#include "host/graphics/text/TextBlock.h"

#include <utility>

#include "host/core/TypeBuilder.h"
#include "host/core/Unicode.h"

void TextBlock::Describe(TypeBuilder<TextBlock>& type) {
    type.Field("text", &TextBlock::text_)
        .Field("style", &TextBlock::style_)
        .Field("visibleCharacterLimit", &TextBlock::visibleCharacterLimit_)
        .Operation("SetText", &TextBlock::SetText);
}

void TextBlock::SetText(const std::string& text) {
    text_ = text;
    RefreshText();
}

int TextBlock::characterCount() const {
    return static_cast<int>(Unicode::CountCharacters(text_));
}

void TextBlock::SetVisibleCharacterLimit(int limit) {
    if (std::exchange(visibleCharacterLimit_, limit) != limit) OnVisibleCharactersChanged();
}

void TextBlock::SetStyle(const TextStyle& style) {
    style.Check();
    style_ = style;
    RefreshText();
}

void TextBlock::RefreshText() {
    // Compares with what was last shaped, so this also notices fields that were written directly.
    if (shapedText_ == text_ && layout_.style() == style_) return;
    shapedText_.reset();
    OnTextChanged();
}

void TextBlock::Shape() const {
    if (shapedText_) return;
    layout_.Shape(text_, style_);
    shapedText_ = text_;
    // A new shape must be arranged again even if the box has kept its size.
    arrangedBox_.reset();
}

const TextLayout& TextBlock::layout() const {
    Shape();
    const Vec2 box = textBox().size();
    // Only the size counts; a box that merely moves is dealt with in `DrawText`.
    if (arrangedBox_ != box) {
        layout_.Arrange(box);
        arrangedBox_ = box;
        painter_.Invalidate();
    }
    return layout_;
}

Vec2 TextBlock::MeasureText(float maxWidth) const {
    // Does not ask for `textBox`, so a subclass may measure in order to work out its box.
    Shape();
    return layout_.Measure(maxWidth);
}

void TextBlock::DrawText(DrawList& list, const Affine& localToScreen, Color color) {
    // A negative limit must not reach the cast below, which would make it huge.
    if (text_.empty() || visibleCharacterLimit_ <= 0) return;
    const Affine boxToScreen{localToScreen.x, localToScreen.y, localToScreen.TransformPoint(textBox().min)};
    painter_.Draw(list, layout(), boxToScreen, color, static_cast<std::size_t>(visibleCharacterLimit_));
}
