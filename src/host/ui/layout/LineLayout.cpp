/*
 * Lays the children of a group out one after another along one axis and aligns each of them on the
 * other. The group's own preferred size and the arranging both rest on NaturalSize, so what is
 * asked for agrees with what is laid out. Along the line, flex turns the room that is left into
 * extra size; without flex the children keep their natural length and are aligned together.
 */
#include "host/ui/layout/LineLayout.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/layout/FitToContent.h"
#include "host/ui/layout/Layout.h"
#include "host/ui/layout/LayoutElement.h"

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LineLayout::spacing_)
        .Field("controlsWidth", &LineLayout::controlsWidth_)
        .Field("controlsHeight", &LineLayout::controlsHeight_);
}

std::optional<float> LineLayout::PreferredSize(Axis axis) const {
    const auto children = CollectChildren();
    if (axis == along_) return NaturalLength(children) + Padding(axis);
    float largest = 0;
    for (const RectTransform* const child : children) largest = std::max(largest, NaturalSize(*child, axis));
    return largest + Padding(axis);
}

void LineLayout::Arrange(Axis axis) {
    axis == along_ ? ArrangeAlong() : ArrangeAcross(axis);
}

float LineLayout::FlexOf(const RectTransform& child) const {
    const Ref<LayoutElement> element = child.object().GetComponent<LayoutElement>();
    return element ? element->flex() : 0;
}

float LineLayout::NaturalSize(const RectTransform& child, Axis axis) const {
    // The present size of a child that is stretched is the last layout's result, and says nothing.
    const bool isStretched = axis == along_ ? FlexOf(child) > 0 : Controls(axis);
    const float fallback = isStretched ? 0 : child.size()[axis];
    const Ref<FitToContent> fitter = child.object().GetComponent<FitToContent>();
    // A child that nothing resizes on this axis keeps the size it has. The others are asked what
    // they prefer.
    if (!isStretched && !Controls(axis) && !(fitter && fitter->Fits(axis))) return fallback;
    return Layout::PreferredSize(child.object(), axis).value_or(fallback);
}

float LineLayout::NaturalLength(std::span<RectTransform* const> children) const {
    // Starts one gap short because the loop adds a gap after each child: three children of 100
    // with a spacing of 10 give -10 + 330 = 320.
    float length = children.empty() ? 0 : -spacing_;
    for (const RectTransform* const child : children) length += NaturalSize(*child, along_) + spacing_;
    return length;
}

void LineLayout::ArrangeAlong() {
    const auto children = CollectChildren();
    float totalFlex = 0;
    for (const RectTransform* const child : children) totalFlex += FlexOf(*child);
    const float length = NaturalLength(children);
    // Negative when the children want more than there is: with room 300, length 320 and two
    // children of flex 1, each gives up 10. The size below stops at 0.
    const float sparePerFlex = totalFlex > 0 ? (Room(along_) - length) / totalFlex : 0;

    float start = totalFlex > 0 ? 0 : AlignedStart(along_, length);
    for (RectTransform* const child : children) {
        const float size = std::max(0.0f, NaturalSize(*child, along_) + sparePerFlex * FlexOf(*child));
        child->SetSize(along_, size);
        Place(*child, along_, start);
        start += size + spacing_;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* const child : CollectChildren()) {
        const float size = Controls(axis) ? Room(axis) : NaturalSize(*child, axis);
        child->SetSize(axis, size);
        Place(*child, axis, AlignedStart(axis, size));
    }
}
