#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "host/core/ValueType.h"

/// The key with which content names an object's class: `is: CrateBlockDescription`.
inline constexpr std::string_view TypeKey = "is";

/// Turns an object's address into that of one of its parts: a base or a field.
using Locator = std::function<void*(void* object)>;

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    Locator locate;

    void* In(void* object) const { return locate(object); }
    const void* In(const void* object) const { return locate(const_cast<void*>(object)); }
};

struct OperationInfo {
    std::string_view name;

    /// Null when it takes no argument.
    const ValueType* parameter;
    std::function<void(void* object, const void* argument)> call;
};

/// What a class told the registry about itself. Every `object` here is the address of an object of exactly
/// this class; `InstanceOf` gives it. Fields and operations include those of the bases, which come first.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& cppType);

    /// "MenuBase"
    const std::string& name() const { return name_; }

    /// "Corvantine.UI.MenuBase"
    const std::string& fullName() const { return fullName_; }

    const std::type_info& cppType() const { return cppType_; }

    /// True for the class itself and for each described base, direct or not.
    bool IsA(const TypeInfo& other) const;

    /// The object as that base; null when it is not one.
    void* Upcast(void* object, const TypeInfo& base) const;

    /// False for an abstract class, and for one without a public default constructor.
    bool isCreatable() const { return create_ != nullptr; }

    /// A new object, which the caller owns.
    [[nodiscard]] void* Create() const;

    std::span<const FieldInfo> fields() const { return fields_; }
    std::span<const OperationInfo> operations() const { return operations_; }
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// Like `FindField`, but a missing one is a mistake at `where`.
    const FieldInfo& RequireField(std::string_view name, const DataNode& where) const;

    /// Sets the fields that the map names and leaves the others. Throws `ContentException`.
    void Read(void* object, const DataNode& data, ReadContext& context) const;

    void CloneFields(void* clone, const void* original, const CloneMap& clones) const;

private:
    template <class T>
    friend class TypeBuilder;

    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    void AddBase(Base base);
    void AddField(FieldInfo field);

    const std::type_info& cppType_;
    std::string fullName_;
    std::string name_;
    void* (*create_)() = nullptr;
    std::vector<Base> bases_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

/// An object together with its own, most derived class.
struct Instance {
    const TypeInfo* type = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return object != nullptr; }
    void* As(const TypeInfo& base) const { return type->Upcast(object, base); }
};
