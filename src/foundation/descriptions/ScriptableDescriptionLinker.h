#pragma once

#include <functional>
#include <unordered_map>

#include "foundation/descriptions/IDescriptionLinker.h"
#include "host/core/Asset.h"
#include "host/core/Exceptions.h"

namespace Corvantine::Descriptions {

/// The linker as an asset. The packer writes it from the descriptions in the content.
class ScriptableDescriptionLinker final : public Asset, public IDescriptionLinker {
public:
    static void Describe(TypeBuilder<ScriptableDescriptionLinker>& type);

    const DescriptionLinks& Links() const { return links_; }

    using IDescriptionLinker::FindLink;
    DescriptionLinks FindLinks(const TypeInfo& descriptionType) const override;

    /// The links that are themselves a `TLink`, grouped by their own class.
    template <class TLink>
    std::vector<std::shared_ptr<TLink>> FindLinks(
        const std::function<bool(const TLink&)>& predicate = Any) const {
        if (!predicate) throw ArgumentNullException("predicate");
        std::vector<std::shared_ptr<TLink>> found;
        for (const Group& group : linksByLinkType_) {
            for (const auto& link : group.links) {
                auto match = std::dynamic_pointer_cast<TLink>(link);
                if (match && predicate(*match)) found.push_back(std::move(match));
            }
        }
        return found;
    }

    template <class TLink>
    std::shared_ptr<TLink> FindLink(const std::function<bool(const TLink&)>& predicate = Any) const {
        const auto found = FindLinks<TLink>(predicate);
        return found.empty() ? nullptr : found.front();
    }

    /// Throws for an id that is there already, and for a class that is not registered.
    void AddLink(std::shared_ptr<DescriptionLink> link);
    bool RemoveLink(const DescriptionLink& link);
    void Clear();

    /// Reorders `Links()` only; searches go by the order in which the links were added.
    void Sort(const std::function<bool(const DescriptionLink&, const DescriptionLink&)>& isBefore);

    void OnLoaded() override;

private:
    struct Group {
        const std::type_info* type;
        DescriptionLinks links;
    };

    static bool Any(const DescriptionLink&) { return true; }
    static DescriptionLinks& GroupOf(std::vector<Group>& groups, const std::type_info& type);

    std::shared_ptr<DescriptionLink> FindLinkById(int id) const override;

    DescriptionLinks links_;
    std::unordered_map<int, std::shared_ptr<DescriptionLink>> linksById_;
    std::vector<Group> linksByLinkType_;
    std::vector<Group> linksByDescriptionType_;
};

} // namespace Corvantine::Descriptions
