/*
 * Registers the fields of a text style by name and checks that its lengths are in range.
 */
#include "host/graphics/text/TextStyle.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"

void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
    type.Field("size", &TextStyle::size)
        .Field("minSize", &TextStyle::minSize)
        .Field("wraps", &TextStyle::wraps)
        .Field("alignment", &TextStyle::alignment)
        .Field("verticalAlignment", &TextStyle::verticalAlignment)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("weight", &TextStyle::weight)
        .Field("bottomColor", &TextStyle::bottomColor)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("outlineWidth", &TextStyle::outlineWidth)
        .Field("shadowDrop", &TextStyle::shadowDrop)
        .Field("shadowColor", &TextStyle::shadowColor);
}

// Without a minimum, the size stands in for it in the first test. The limits of the fractions are
// themselves allowed: 0 and 0.5 pass, 0.51 throws. A minimum above the size is accepted too;
// TextLayout then keeps the full size.
void TextStyle::Check() const {
    if (size <= 0 || minSize.value_or(size) <= 0) throw ArgumentException("a text's sizes must be above 0");
    for (const float length : {weight, outlineWidth, shadowDrop}) {
        if (length < 0 || length > 0.5f)
            throw ArgumentException(
                "weight, outlineWidth and shadowDrop are fractions of the size, from 0 to 0.5");
    }
}
