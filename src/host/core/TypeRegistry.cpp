/*
 * Keeps one TypeInfo per added class and finds it by C++ type, full name or short name. The vector
 * owns the infos through pointers, so they stay put while it grows; the maps merely point at them,
 * and their string_view keys borrow the names stored inside. ReadType checks a name from content
 * before CreateAs makes the object.
 */
#include "host/core/TypeRegistry.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/TypeName.h"

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = byCppType_.find(&type);
    return found == byCppType_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    if (const auto found = byFullName_.find(name); found != byFullName_.end()) return found->second;
    const auto found = byShortName_.find(name);
    return found == byShortName_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Require(const std::type_info& type) const {
    if (const TypeInfo* const found = Find(type)) return *found;
    throw InvalidOperationException(FullNameOf(type) +
                                    " is not registered; add it to its floor's RegisterTypes.");
}

const TypeInfo& TypeRegistry::ReadType(std::string_view name, const TypeInfo& base,
                                       const DataNode& where) const {
    const auto fits = [&](const TypeInfo& type) { return type.isCreatable() && type.IsA(base); };
    if (const TypeInfo* const type = Find(name); type && fits(*type)) return *type;

    std::vector<std::string_view> names;
    for (const auto& type : types_) {
        // A short name shared by two classes doesn't lead back to this one, so the message then
        // offers the full name, which content can use.
        if (fits(*type)) names.push_back(Find(type->name()) == type.get() ? type->name() : type->fullName());
    }
    std::ranges::sort(names);
    where.Fail(
        fmt::format("\"{}\" is no kind of {}; the kinds are {}", name, base.name(), fmt::join(names, ", ")));
}

const TypeInfo& TypeRegistry::ReadType(const DataNode& name, const TypeInfo& base) const {
    return ReadType(name.AsText(), base, name);
}

TypeInfo& TypeRegistry::Insert(const std::type_info& type) {
    TypeInfo& info = *types_.emplace_back(std::make_unique<TypeInfo>(type));
    byCppType_[&type] = &info;
    byFullName_[info.fullName()] = &info;
    // emplace leaves an existing entry alone. The second class with a short name turns that entry
    // to null, and a third finds it taken and keeps it null.
    const auto [entry, isFirst] = byShortName_.emplace(info.name(), &info);
    if (!isFirst) entry->second = nullptr;
    return info;
}

void TypeRegistry::AddUsedTypes() {
    while (!usedTypes_.empty()) {
        // Adding a class may queue others. Moving the batch out first keeps this loop's iterators
        // valid, and the outer loop repeats until nothing new turns up.
        for (const auto add : std::exchange(usedTypes_, {})) add(*this);
    }
    isAdding_ = false;
}

void* CreateAs(const TypeInfo& type, const std::type_info& base) {
    const TypeInfo& baseType = TypeRegistry::Get().Require(base);
    if (!type.IsA(baseType)) throw ArgumentException(type.name() + " is no kind of " + baseType.name() + ".");
    // The caller casts this void* straight to the base, which may lie at another offset than the
    // whole object, so the address is adjusted here.
    return type.Upcast(type.Create(), baseType);
}
