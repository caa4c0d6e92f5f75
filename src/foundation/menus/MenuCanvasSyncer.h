#pragma once

#include "host/scene/Component.h"

namespace Corvantine::UI {

/// Keeps a menu's canvases above those of the menu before it. It comes after the menu among the object's
/// components, so that the menu knows its previous one by then.
class MenuCanvasSyncer final : public Component {
public:
    static void Describe(TypeBuilder<MenuCanvasSyncer>& type);

    int sortingOrderGap = 10;
    float planeDistanceGap = 5;

    void Check() const override;

private:
    void OnEnable() override;
};

} // namespace Corvantine::UI
