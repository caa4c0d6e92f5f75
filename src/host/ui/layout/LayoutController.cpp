#include "host/ui/layout/LayoutController.h"

#include "host/ui/layout/Layout.h"

void LayoutController::Invalidate() {
    Layout::Invalidate(object());
}
