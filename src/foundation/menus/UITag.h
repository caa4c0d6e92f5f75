#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Component.h"

namespace Corvantine::UI {

/// Names by which tutorials and effects find a piece of UI.
class UITag : public Component {
public:
    static void Describe(TypeBuilder<UITag>& type);

    std::vector<std::string> tags;

    bool Contains(std::string_view tag) const;
    bool ContainsAny(std::span<const std::string> others) const;
};

} // namespace Corvantine::UI
