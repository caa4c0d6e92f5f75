/*
 * Keeps a list of registered tags without duplicates and answers searches by tag name in the order
 * of registration. FindUITags does the filtering, and the other lookups and SetUIActive work on
 * the list it returns.
 */
#include "shell/tags/UITagManager.h"

#include <algorithm>

#include "host/scene/SceneObject.h"

using Corvantine::UI::UITag;

void UITagManager::Add(Ref<UITag> tag) {
    if (std::ranges::find(tags_, tag) == tags_.end()) tags_.push_back(tag);
}

void UITagManager::Remove(Ref<UITag> tag) {
    std::erase(tags_, tag);
}

std::vector<Ref<UITag>> UITagManager::FindUITags(std::string_view tagName, bool includeInactive) const {
    std::vector<Ref<UITag>> found;
    for (const Ref<UITag>& tag : tags_) {
        if (tag && tag->Contains(tagName) && (includeInactive || tag->isActiveAndEnabled()))
            found.push_back(tag);
    }
    return found;
}

Ref<UITag> UITagManager::FindUITag(std::string_view tagName, bool includeInactive) const {
    const std::vector<Ref<UITag>> found = FindUITags(tagName, includeInactive);
    return found.empty() ? nullptr : found.front();
}

Ref<UITag> UITagManager::FindUITagInHierarchy(std::string_view tagName, const SceneObject& root,
                                              bool includeInactive) const {
    for (const Ref<UITag>& tag : FindUITags(tagName, includeInactive)) {
        if (tag->object().IsWithin(root)) return tag;
    }
    return {};
}

// Inactive objects are included, since otherwise a hidden one could not be found to show it again.
// The loop runs over a separate list, so tags that come or go while objects are switched do not
// disturb it.
void UITagManager::SetUIActive(std::string_view tagName, bool visible) const {
    for (const Ref<UITag>& tag : FindUITags(tagName, true)) {
        if (tag) tag->object().SetActive(visible);
    }
}
