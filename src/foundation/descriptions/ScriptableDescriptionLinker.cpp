/*
 * Keeps one set of links in four containers: the plain list, an index by id, and groups by the
 * link's class and by the description's class. `AddLink`, `RemoveLink` and `Clear` must change all
 * four together. Only the list is described as data, so `OnLoaded` rebuilds the rest from it.
 */
#include "foundation/descriptions/ScriptableDescriptionLinker.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"

namespace Corvantine::Descriptions {

void ScriptableDescriptionLinker::Describe(TypeBuilder<ScriptableDescriptionLinker>& type) {
    type.Field("links", &ScriptableDescriptionLinker::links_);
}

DescriptionLinks ScriptableDescriptionLinker::FindLinks(const TypeInfo& descriptionType) const {
    DescriptionLinks found;
    for (const Group& group : linksByDescriptionType_) {
        // With ids 1 and 3 of one class and id 2 of another, added in id order, a search for a
        // shared base gives 1, 3, 2.
        if (TypeRegistry::Get().Require(*group.type).IsA(descriptionType)) {
            found.insert(found.end(), group.links.begin(), group.links.end());
        }
    }
    return found;
}

void ScriptableDescriptionLinker::AddLink(std::shared_ptr<DescriptionLink> link) {
    if (!link) throw ArgumentNullException("link");
    const TypeInfo* const descriptionType = link->Type();
    if (!descriptionType) {
        throw InvalidOperationException(
            fmt::format("The link with id {} names the unknown type \"{}\".", link->Id, link->typeName));
    }
    // The first change made, after the null and type checks; a duplicate id leaves the containers
    // as they were.
    if (!linksById_.emplace(link->Id, link).second) {
        throw InvalidOperationException(fmt::format("Link with id {0} already exists in linker.", link->Id));
    }
    // `typeid` on this reference gives the link's actual derived class, because `DescriptionLink`
    // is polymorphic.
    const DescriptionLink& added = *link;
    GroupOf(linksByLinkType_, typeid(added)).push_back(link);
    GroupOf(linksByDescriptionType_, descriptionType->cppType()).push_back(link);
    links_.push_back(std::move(link));
}

bool ScriptableDescriptionLinker::RemoveLink(const DescriptionLink& link) {
    // Matches by id alone, so `link` may be a different object. This copy of the pointer keeps the
    // held link alive while the containers drop it.
    const std::shared_ptr<DescriptionLink> held = FindLinkById(link.Id);
    if (!held) return false;
    linksById_.erase(held->Id);
    for (Group& group : linksByLinkType_) std::erase(group.links, held);
    for (Group& group : linksByDescriptionType_) std::erase(group.links, held);
    std::erase(links_, held);
    return true;
}

void ScriptableDescriptionLinker::Clear() {
    links_.clear();
    linksById_.clear();
    linksByLinkType_.clear();
    linksByDescriptionType_.clear();
}

void ScriptableDescriptionLinker::Sort(
    const std::function<bool(const DescriptionLink&, const DescriptionLink&)>& isBefore) {
    // Links that compare equal keep their order. `OnLoaded` adds links in list order, so a sorted
    // list, once saved and loaded, also sets the search order.
    std::ranges::stable_sort(links_, [&](const auto& a, const auto& b) { return isBefore(*a, *b); });
}

void ScriptableDescriptionLinker::OnLoaded() {
    // Moved out first, since `Clear` empties `links_` and `AddLink` appends to it.
    DescriptionLinks loaded = std::move(links_);
    Clear();
    for (auto& link : loaded) AddLink(std::move(link));
}

DescriptionLinks& ScriptableDescriptionLinker::GroupOf(std::vector<Group>& groups,
                                                       const std::type_info& type) {
    const auto found = std::ranges::find(groups, &type, &Group::type);
    // The reference holds only until another group is added to the same vector, so callers use it
    // at once.
    return found != groups.end() ? found->links : groups.emplace_back(Group{&type, {}}).links;
}

std::shared_ptr<DescriptionLink> ScriptableDescriptionLinker::FindLinkById(int id) const {
    const auto found = linksById_.find(id);
    return found == linksById_.end() ? nullptr : found->second;
}

} // namespace Corvantine::Descriptions
