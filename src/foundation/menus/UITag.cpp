/*
 * Answers whether a piece of UI carries given tags by exact, case-sensitive search of its list;
 * the query for several stops at the first match.
 */
#include "foundation/menus/UITag.h"

#include <algorithm>

#include "host/core/TypeBuilder.h"

namespace Corvantine::UI {

void UITag::Describe(TypeBuilder<UITag>& type) {
    type.Field("tags", &UITag::tags);
}

bool UITag::Contains(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

bool UITag::ContainsAny(std::span<const std::string> others) const {
    return std::ranges::any_of(others, [this](const std::string& tag) { return Contains(tag); });
}

} // namespace Corvantine::UI
