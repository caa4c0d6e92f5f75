/*
 * Describes a class at run time, and creates, reads, clones and upcasts its objects through
 * untyped pointers. `AddBase` copies a base's fields and operations into the derived lists,
 * wrapped so that they upcast first; lookups, `Read` and `CloneFields` therefore walk one flat
 * list.
 */
#include "host/core/TypeInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/TypeName.h"

TypeInfo::TypeInfo(const std::type_info& cppType)
    : cppType_(cppType), fullName_(FullNameOf(cppType)), name_(ShortNameOf(cppType)) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other ||
           std::ranges::any_of(bases_, [&](const Base& base) { return base.type->IsA(other); });
}

void* TypeInfo::Upcast(void* object, const TypeInfo& base) const {
    if (this == &base) return object;
    for (const Base& direct : bases_) {
        // Each step adjusts the address, since under multiple inheritance a base may lie at an
        // offset; the first path that reaches it wins.
        if (void* const found = direct.type->Upcast(direct.upcast(object), base)) return found;
    }
    return nullptr;
}

void* TypeInfo::Create() const {
    if (!create_) throw InvalidOperationException(name_ + " is abstract or has no default constructor.");
    return create_();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &FieldInfo::name);
    return found == fields_.end() ? nullptr : &*found;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    // From the back, so that a class's own operation hides its base's.
    const auto found =
        std::ranges::find(operations_.rbegin(), operations_.rend(), name, &OperationInfo::name);
    return found == operations_.rend() ? nullptr : &*found;
}

const FieldInfo& TypeInfo::RequireField(std::string_view name, const DataNode& where) const {
    if (const FieldInfo* const field = FindField(name)) return *field;
    std::vector<std::string_view> names;
    for (const FieldInfo& field : fields_) names.push_back(field.name);
    where.Fail(fmt::format("{} has no field \"{}\"; {}{}", name_, name,
                           names.empty() ? "it has none" : "its fields are ", fmt::join(names, ", ")));
}

void TypeInfo::Read(void* object, const DataNode& data, ReadContext& context) const {
    for (const DataNode& value : data.AsMap()) {
        if (value.key == TypeKey) continue;
        // A key that matches no field fails here; a field without a key keeps its value.
        const FieldInfo& field = RequireField(value.key, value);
        field.type->Read(field.In(object), value, context);
    }
}

void TypeInfo::CloneFields(void* clone, const void* original, const CloneMap& clones) const {
    for (const FieldInfo& field : fields_) field.type->Clone(field.In(clone), field.In(original), clones);
}

void TypeInfo::AddBase(Base base) {
    // A base already reached through another is skipped, or its fields would be added twice. The
    // more derived one therefore comes first: with B deriving from A, adding A and then B makes
    // `AddField` throw if A has fields.
    if (IsA(*base.type)) return;
    bases_.push_back(base);
    for (const FieldInfo& field : base.type->fields_) {
        // The wrapper refers to the base's own entry, so the base's list must be complete by now
        // and stay in place.
        AddField(
            {field.name, field.type, [base, &field](void* object) { return field.In(base.upcast(object)); }});
    }
    for (const OperationInfo& operation : base.type->operations_) {
        operations_.push_back(
            {operation.name, operation.parameter, [base, &operation](void* object, const void* argument) {
                 operation.call(base.upcast(object), argument);
             }});
    }
}

void TypeInfo::AddField(FieldInfo field) {
    // Inherited names count too: a class can hide an operation of its base, but not a field.
    if (FindField(field.name)) {
        throw InvalidOperationException(
            fmt::format("{} describes the field \"{}\" twice.", name_, field.name));
    }
    fields_.push_back(std::move(field));
}
