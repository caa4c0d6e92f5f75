/*
 * Takes the root canvas's size and cancels the parent's offset at each update: with the parent at
 * (30, -10) the rectangle is placed at (-30, 10).
 */
#include "shell/widgets/StretchToFillScreen.h"

#include "host/ui/canvas/Canvas.h"

void StretchToFillScreen::Stretch() {
    const Ref<Canvas> canvas = Canvas::RootOf(object());
    const Ref<RectTransform> parent = rectTransform().parentRect();
    if (!canvas || !parent) return;
    rectTransform().SetSize(canvas->rectTransform().size());
    rectTransform().SetAnchoredPosition(-parent->anchoredPosition());
}
