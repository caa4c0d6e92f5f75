#pragma once

#include "host/graphics/Renderer.h"
#include "host/graphics/text/TextBlock.h"

/// A text in the world. Its box and its style's size are in world units.
class WorldText final : public Renderer, public TextBlock {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    WorldText();

    Color color;

    /// Of the box, which is centred on the object.
    Vec2 size{4, 1};

    Rect textBox() const override { return Rect::FromCenter({0, 0}, size); }
    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void OnFieldsChanged() override;
    void Check() const override { style().Check(); }
};
