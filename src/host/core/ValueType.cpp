/*
 * Reads values from content and clones them without knowing their C++ types. Containers recurse
 * into their element's ValueType, while records and pointers pass their fields on to TypeInfo. The
 * virtual accessors give the address of a new or existing element, which is then filled in place.
 * For cloning, a CloneMap is filled, sealed and passed down through the recursion until
 * ReferenceType uses it to redirect references.
 */
#include "host/core/ValueType.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/Enum.h"
#include "host/core/ReadContext.h"
#include "host/core/TypeRegistry.h"

namespace {

// A list or map node ends in the same error as an unknown name, and that error lists the accepted
// names.
std::int64_t ReadMember(const EnumTable& table, const DataNode& data) {
    if (const EnumTable::Member* const member = data.isScalar() ? table.Find(data.text) : nullptr) {
        return member->value;
    }
    std::vector<std::string_view> names;
    for (const EnumTable::Member& member : table.members()) names.push_back(member.name);
    data.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

} // namespace

void CloneMap::Add(const Tracked& original, Tracked& clone) {
    pairs_.push_back({original.lifetime().slot(), &original, &clone});
}

void CloneMap::Seal() {
    // Remap finds pairs by binary search on the slot, which needs this order.
    std::ranges::sort(pairs_, {}, &Pair::slot);
}

AnyRef CloneMap::Remap(AnyRef reference) const {
    // A reference whose object has gone becomes empty in the clone.
    if (!reference.lifetime.isAlive()) return {};
    const auto pair = std::ranges::lower_bound(pairs_, reference.lifetime.slot(), {}, &Pair::slot);
    if (pair == pairs_.end() || pair->slot != reference.lifetime.slot()) return reference;
    // The reference may be to any base or interface, which lies at the same offset in the clone.
    const auto offset =
        static_cast<const char*>(reference.target) - reinterpret_cast<const char*>(pair->original);
    // A target 16 bytes past the original's Tracked part becomes the address 16 bytes past the
    // clone's, now tied to the clone's lifetime.
    return {reinterpret_cast<char*>(pair->clone) + offset, pair->clone->lifetime()};
}

void IntegerType::Read(void* value, const DataNode& data, ReadContext&) const {
    std::int64_t number = 0;
    if (!names()) {
        number = data.AsInteger();
    } else if (data.isList()) {
        // Names with the values 1 and 4 give 5; an empty list gives 0.
        for (const DataNode& flag : data.children) number |= ReadMember(*names(), flag);
    } else {
        number = ReadMember(*names(), data);
    }
    if (!TrySet(value, number)) data.FailExpecting("a number that fits the field");
}

void OptionalType::Read(void* value, const DataNode& data, ReadContext& context) const {
    // Emplace discards the old value first, so the element is read into a fresh one and keeps
    // nothing from before.
    data.isNull() ? Reset(value) : element().Read(Emplace(value), data, context);
}

void OptionalType::Clone(void* clone, const void* original, const CloneMap& clones) const {
    const void* const held = Get(original);
    held ? element().Clone(Emplace(clone), held, clones) : Reset(clone);
}

void ListType::Read(void* value, const DataNode& data, ReadContext& context) const {
    // Content replaces the whole list, unlike a map, which it adds to. Each element is filled
    // before the next Append, which may move the elements.
    Reset(value);
    for (const DataNode& item : data.AsList()) element().Read(Append(value), item, context);
}

void ListType::Clone(void* clone, const void* original, const CloneMap& clones) const {
    Reset(clone);
    for (std::size_t i = 0; i < Size(original); ++i) element().Clone(Append(clone), At(original, i), clones);
}

void MapType::Read(void* value, const DataNode& data, ReadContext& context) const {
    // Insert gives back the element already under a key, so a record there keeps the fields that
    // the entry doesn't name.
    for (const DataNode& entry : data.AsMap()) element().Read(Insert(value, entry.key), entry, context);
}

void MapType::Clone(void* clone, const void* original, const CloneMap& clones) const {
    Reset(clone);
    ForEach(original, [&](const std::string& key, const void* held) {
        element().Clone(Insert(clone, key), held, clones);
    });
}

const TypeInfo& RecordType::info() const {
    return TypeRegistry::Get().Require(cppType());
}

void RecordType::Read(void* value, const DataNode& data, ReadContext& context) const {
    // A record held by value can't change its class, so the key is refused even when it names the
    // right one.
    if (const DataNode* const kind = data.Find(TypeKey))
        kind->Fail("this field always holds a " + info().name());
    info().Read(value, data, context);
}

void RecordType::Clone(void* clone, const void* original, const CloneMap& clones) const {
    info().CloneFields(clone, original, clones);
}

void PointerType::Read(void* value, const DataNode& data, ReadContext& context) const {
    if (data.isNull()) return Reset(value);
    // The key may be left out when the declared class is creatable. For an abstract one, Require
    // insists on it.
    const TypeInfo& type = !declared().isCreatable() || data.Find(TypeKey)
                               ? TypeRegistry::Get().ReadType(data.Require(TypeKey), declared())
                               : declared();
    // The pointer gets a new object before reading, so fields that the data leaves out have that
    // class's defaults, not the previous object's values.
    type.Read(Emplace(value, type).object, data, context);
}

void PointerType::Clone(void* clone, const void* original, const CloneMap& clones) const {
    const Instance held = Get(original);
    // The held object's own class does the copying, so fields added by a derived class are cloned
    // too.
    held ? held.type->CloneFields(Emplace(clone, *held.type).object, held.object, clones) : Reset(clone);
}

void ReferenceType::Read(void* value, const DataNode& data, ReadContext& context) const {
    Set(value, data.isNull() ? AnyRef() : context.ResolveReference(data, target()));
}

void ReferenceType::Clone(void* clone, const void* original, const CloneMap& clones) const {
    Set(clone, clones.Remap(Get(original)));
}
