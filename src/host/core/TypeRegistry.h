#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/TypeInfo.h"

/// Every class that content or a save file may name. Each floor adds its own in `RegisterTypes`.
class TypeRegistry : public Ambient<TypeRegistry> {
public:
    /// Adds classes, along with their bases and the classes that their fields hold or point to. Adding one
    /// twice does no harm. Needs TypeBuilder.h.
    template <class... Types>
    void Add();

    const TypeInfo* Find(const std::type_info& type) const;

    /// By full name, or else by short name where only one class has it.
    const TypeInfo* Find(std::string_view name) const;

    /// Throws when the class was never added.
    const TypeInfo& Require(const std::type_info& type) const;
    template <class T>
    const TypeInfo& Require() const {
        return Require(typeid(T));
    }

    /// The creatable class derived from `base` that content names; anything else is a mistake at `where`.
    const TypeInfo& ReadType(std::string_view name, const TypeInfo& base, const DataNode& where) const;
    const TypeInfo& ReadType(const DataNode& name, const TypeInfo& base) const;

private:
    template <class T>
    friend class TypeBuilder;

    TypeInfo& Insert(const std::type_info& type);
    void AddUsedTypes();

    bool isAdding_ = false;
    std::vector<const TypeInfo& (*)(TypeRegistry&)> usedTypes_;

    std::vector<std::unique_ptr<TypeInfo>> types_;

    // Keyed by address: the program is linked statically, so each class has one std::type_info.
    std::unordered_map<const std::type_info*, const TypeInfo*> byCppType_;
    std::unordered_map<std::string_view, const TypeInfo*> byFullName_;

    /// Null where two classes share a short name.
    std::unordered_map<std::string_view, const TypeInfo*> byShortName_;
};

/// The object as its own class, which must be registered.
template <class T>
Instance InstanceOf(const T& object) {
    const void* address = &object;
    if constexpr (std::is_polymorphic_v<T>) address = dynamic_cast<const void*>(&object);
    return {&TypeRegistry::Get().Require(typeid(object)), const_cast<void*>(address)};
}

void* CreateAs(const TypeInfo& type, const std::type_info& base);

/// A new object of a class that derives from `Base`.
template <class Base>
std::unique_ptr<Base> CreateAs(const TypeInfo& type) {
    return std::unique_ptr<Base>(static_cast<Base*>(CreateAs(type, typeid(Base))));
}
