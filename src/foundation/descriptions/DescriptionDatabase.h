/*
 * Joins a linker, which knows where descriptions are, to a loader, which fetches them. The base's
 * templates call the three private searches, and those pass their links to `FromLink`, which fills
 * the cache.
 */
#pragma once

#include <unordered_map>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/descriptions/IDescriptionLinker.h"
#include "foundation/descriptions/IDescriptionLoader.h"

namespace Corvantine::Descriptions {

/// Keeps what it has loaded, by id. A load that fails is tried again the next time.
class DescriptionDatabase final : public Tracked, public IDescriptionDatabase {
public:
    DescriptionDatabase(Ref<IDescriptionLinker> descriptionLinker, Ref<IDescriptionLoader> descriptionLoader)
        : descriptionLinker_(descriptionLinker), descriptionLoader_(descriptionLoader) {}

private:
    Ref<Description> FindById(int id) override;
    Ref<Description> FindFirst(const std::type_info& type) override;
    void VisitUntil(const std::type_info& type, const Visitor& isDone) override;

    Ref<Description> FromLink(const DescriptionLink* link);

    Ref<IDescriptionLinker> descriptionLinker_;
    Ref<IDescriptionLoader> descriptionLoader_;
    // Keyed by the link's id, not the description's own. A key may hold an empty `Ref` after a
    // failed load, so its presence does not prove a loaded description.
    std::unordered_map<int, Ref<Description>> descriptionsCache_;
};

} // namespace Corvantine::Descriptions
