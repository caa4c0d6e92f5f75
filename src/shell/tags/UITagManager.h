#pragma once

#include <string_view>
#include <vector>

#include "foundation/menus/UITag.h"

/// Finds pieces of UI by their tags, for tutorials and effects. Of several matches, the one added first wins.
class UITagManager final : public Tracked {
public:
    using UITag = Corvantine::UI::UITag;

    void Add(Ref<UITag> tag);
    void Remove(Ref<UITag> tag);

    std::vector<Ref<UITag>> FindUITags(std::string_view tagName, bool includeInactive = false) const;
    Ref<UITag> FindUITag(std::string_view tagName, bool includeInactive = false) const;

    /// On `root` or below it.
    Ref<UITag> FindUITagInHierarchy(std::string_view tagName, const SceneObject& root,
                                    bool includeInactive = false) const;

    /// Activates or deactivates every object with that tag.
    void SetUIActive(std::string_view tagName, bool visible) const;
    void ToggleUI(std::string_view tagName, bool active) const { SetUIActive(tagName, active); }
    bool IsUIActive(std::string_view tagName) const { return static_cast<bool>(FindUITag(tagName)); }

private:
    std::vector<Ref<UITag>> tags_;
};
