/*
 * Describes the fields of a link, resolves its type name, and finds a first link by type.
 */
#include "foundation/descriptions/IDescriptionLinker.h"

#include "host/core/TypeBuilder.h"

namespace Corvantine::Descriptions {

void DescriptionLink::Describe(TypeBuilder<DescriptionLink>& type) {
    type.Field("Id", &DescriptionLink::Id)
        .Field("Path", &DescriptionLink::Path)
        .Field("typeName", &DescriptionLink::typeName);
}

const TypeInfo* DescriptionLink::Type() const {
    return TypeRegistry::Get().Find(typeName);
}

std::shared_ptr<DescriptionLink> IDescriptionLinker::FindLink(const TypeInfo& descriptionType) const {
    const DescriptionLinks links = FindLinks(descriptionType);
    // The order given by `FindLinks` decides which link wins; the returned pointer keeps it alive
    // after the list goes.
    return links.empty() ? nullptr : links.front();
}

} // namespace Corvantine::Descriptions
