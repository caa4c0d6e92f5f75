#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Describe.h"

namespace Corvantine::Descriptions {

/// Where one description is to be found, and what it is.
struct DescriptionLink {
    static void Describe(TypeBuilder<DescriptionLink>& type);
    virtual ~DescriptionLink() = default;

    /// Null when `typeName` names no registered class.
    const TypeInfo* Type() const;

    int Id = 0;
    std::optional<std::string> Path;
    std::string typeName;
};

using DescriptionLinks = std::vector<std::shared_ptr<DescriptionLink>>;

/// The index of every description, so that one can be found without loading the rest.
class IDescriptionLinker {
public:
    virtual ~IDescriptionLinker() = default;

    template <class TLink = DescriptionLink>
    std::shared_ptr<TLink> FindLink(int id) const {
        return std::dynamic_pointer_cast<TLink>(FindLinkById(id));
    }

    /// The links to descriptions of that class or interface. They come grouped by the description's own
    /// class, the classes in the order of their first links.
    virtual DescriptionLinks FindLinks(const TypeInfo& descriptionType) const = 0;
    std::shared_ptr<DescriptionLink> FindLink(const TypeInfo& descriptionType) const;

private:
    virtual std::shared_ptr<DescriptionLink> FindLinkById(int id) const = 0;
};

} // namespace Corvantine::Descriptions
