/*
 * Keeps the members of an object in a list, in order of insertion, and finds them by a scan or,
 * above 32 members, through a sorted index. `PositionOf` hides which of the two is in use, and
 * both lookups go through it.
 */
#include "foundation/json/JsonValue.h"

#include <algorithm>

#include "host/core/DataNode.h"

namespace Corvantine::JsonText {
namespace {

constexpr std::size_t MostKeysWithoutIndex = 32;

} // namespace

JsonObject::JsonObject(std::initializer_list<JsonMember> members) {
    for (const auto& [key, value] : members) (*this)[key] = value;
}

// The index holds positions, not addresses, so its copy fits the copied members.
JsonObject::JsonObject(const JsonObject& other)
    : members_(other.members_), index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}

// The parameter is already a copy or a moved value, so swapping cannot fail, and self-assignment
// works.
JsonObject& JsonObject::operator=(JsonObject other) noexcept {
    members_.swap(other.members_);
    index_.swap(other.index_);
    return *this;
}

JsonObject::~JsonObject() = default;

const JsonValue* JsonObject::Find(std::string_view key) const {
    const std::size_t position = PositionOf(key);
    return position < size() ? &members_[position].value : nullptr;
}

JsonValue& JsonObject::operator[](std::string_view key) {
    if (const std::size_t position = PositionOf(key); position < size()) return members_[position].value;

    JsonMember& added = members_.emplace_back(JsonMember{std::string(key), {}});
    if (size() > MostKeysWithoutIndex) {
        if (!index_) index_ = std::make_unique<Index>();
        // The 33rd key builds the index for all 33 members; after that the loop adds just the new
        // one.
        for (std::size_t i = index_->size(); i < size(); ++i) index_->emplace(members_[i].key, i);
    }
    return added.value;
}

void JsonObject::Reserve(std::size_t count) {
    members_.reserve(count);
}

bool JsonObject::operator==(const JsonObject& other) const {
    return members_ == other.members_;
}

std::size_t JsonObject::PositionOf(std::string_view key) const {
    if (!index_) {
        // As views, which compare lengths first: this is on every key that is read.
        const auto found = std::ranges::find_if(
            members_, [key](const JsonMember& member) { return std::string_view(member.key) == key; });
        // Without a match this is the distance to the end, which is `size()`.
        return found - members_.begin();
    }
    const auto found = index_->find(key);
    return found == index_->end() ? size() : found->second;
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value_ == other.value_;
}

void ReadValue(JsonValue&, const DataNode& data, ReadContext&) {
    data.Fail("a JSON value cannot be written in content");
}

} // namespace Corvantine::JsonText
