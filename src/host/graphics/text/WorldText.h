#pragma once

#include "host/graphics/Renderer.h"
#include "host/graphics/text/TextBlock.h"

/// A text in the world. Its box and its style's size are in world units.
class WorldText final : public Renderer, public TextBlock {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    WorldText();

    Color color() const { return color_; }
    void SetColor(Color color);

    /// Of the box, which is centred on the object.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    Rect textBox() const override { return Rect::FromCenter({0, 0}, size_); }
    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    bool KeepsDrawing() const override { return isTextSettled(); }
    void OnFieldsChanged() override;
    void Check() const override { style().Check(); }

private:
    void OnTextChanged() override { MarkChanged(); }
    void OnVisibleCharactersChanged() override { MarkChanged(); }

    Color color_;
    Vec2 size_{4, 1};
};
