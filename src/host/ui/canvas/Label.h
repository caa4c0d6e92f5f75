#pragma once

#include "host/graphics/text/TextBlock.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/layout/ILayoutElement.h"

/// A text in a rectangle. `color` is that of its face. Unlike other graphics it takes no hits unless told to.
class Label final : public Graphic, public TextBlock, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label() { takesHits = false; }

    Rect textBox() const override { return rectTransform().rect(); }

    /// At its full size: the width without wrapping, and the height at the width that it has.
    std::optional<float> PreferredSize(Axis axis) const override;

    void Draw(DrawList& list, const Affine& toScreen, Color shownColor) override;
    void OnFieldsChanged() override;
    void Check() const override { style().Check(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTextChanged() override;
};
