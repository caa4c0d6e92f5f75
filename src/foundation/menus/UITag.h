#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Component.h"

namespace Corvantine::UI {

/// A field that holds the name of a UI tag. The content check turns away a name that no `UITag` has.
struct UITagName : std::string {
    using std::string::string;
};

void ReadValue(UITagName& name, const DataNode& data, ReadContext& context);

/// Names by which tutorials and effects find a piece of UI.
class UITag : public Component {
public:
    static void Describe(TypeBuilder<UITag>& type);

    std::vector<std::string> tags;

    bool Contains(std::string_view tag) const;
    bool ContainsAny(std::span<const std::string> others) const;
};

} // namespace Corvantine::UI
