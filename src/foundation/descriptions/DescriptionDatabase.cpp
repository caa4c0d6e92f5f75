/*
 * Turns ids and types into descriptions: the linker supplies links, and `FromLink` takes each from
 * the cache or loads it. It also holds the current database.
 */
#include "foundation/descriptions/DescriptionDatabase.h"

#include "host/core/Exceptions.h"
#include "host/core/HostLocal.h"
#include "host/core/TypeRegistry.h"

namespace {

constinit HostLocal<Ref<IDescriptionDatabase>> currentDatabase;

} // namespace

Ref<IDescriptionDatabase> DescriptionDatabase::instance() {
    return *currentDatabase;
}

void DescriptionDatabase::SetInstance(Ref<IDescriptionDatabase> database) {
    *currentDatabase = database;
}

namespace Corvantine::Descriptions {

Ref<Description> DescriptionDatabase::FindById(int id) {
    // The temporary `shared_ptr` lives to the end of this statement, so the raw pointer stays
    // valid throughout `FromLink`.
    return FromLink(descriptionLinker_->FindLink(id).get());
}

Ref<Description> DescriptionDatabase::FindFirst(const std::type_info& type) {
    // Tries one link only: if that description fails to load, the result is empty, whatever links
    // follow.
    return FromLink(descriptionLinker_->FindLink(TypeRegistry::Get().Require(type)).get());
}

void DescriptionDatabase::VisitUntil(const std::type_info& type, const Visitor& isDone) {
    for (const auto& link : descriptionLinker_->FindLinks(TypeRegistry::Get().Require(type))) {
        // A failed load reaches the visitor as an empty `Ref`, so visitors must check for it.
        if (isDone(FromLink(link.get()))) return;
    }
}

Ref<Description> DescriptionDatabase::FromLink(const DescriptionLink* link) {
    if (!link) return {};
    // For a new id, `[]` adds an empty entry, which counts as a miss here.
    if (const Ref<Description> cached = descriptionsCache_[link->Id]) return cached;
    if (!link->Path) throw ArgumentNullException("path");
    const Ref<Description> loaded = descriptionLoader_->LoadDescription(*link->Path);
    return descriptionsCache_[link->Id] = loaded;
}

} // namespace Corvantine::Descriptions
