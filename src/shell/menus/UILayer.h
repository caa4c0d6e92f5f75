#pragma once

#include <initializer_list>
#include <optional>

#include "host/core/Enum.h"
#include "host/scene/Component.h"

enum class UILayerName { Left = 1, Main = 2, Right = 4, Bottom = 8, Top = 16 };
ENUM_NAMES(UILayerName, Left, Main, Right, Bottom, Top)

struct UILayerMask {
    static UILayerMask GetMask(std::initializer_list<UILayerName> names);
    static UILayerMask All();

    UILayerMask(int value = 0) : value(value) {}
    operator int() const { return value; }

    int value;
};

/// A part of the screen that can be faded out of use.
class UILayer final : public Component {
public:
    static void Describe(TypeBuilder<UILayer>& type);

    float fadedAlpha = 0.5f;
    UILayerName layer = UILayerName::Main;

    // With a mask, these act only on a layer that lies wholly inside it.
    void Enable(std::optional<UILayerMask> mask = {});
    void Disable(std::optional<UILayerMask> mask = {});

private:
    bool IsWithin(std::optional<UILayerMask> mask) const;
    void SetRenderersEnabled(bool enabled);
};
