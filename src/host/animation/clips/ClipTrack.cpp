/*
 * Reads a track from content and looks up its value by time. Read() settles the property from the
 * entry's name first, since that fixes the value type with which ReadKey() parses the keys, and
 * the Glide if that type can be blended. Sample() then blends the channels cached in neighbouring
 * keys, while a track without a Glide changes in steps and needs only KeyAt().
 */
#include "host/animation/clips/ClipTrack.h"

#include <fmt/format.h>

#include "host/core/ValueTypeOf.h"
#include "host/scene/Component.h"

namespace {

template <Gliding T>
constexpr ClipTrack::Glide GlideOf{
    [](const void* value) { return ToChannels(*static_cast<const T*>(value)); },
    [](void* value, const Channels& channels) { *static_cast<T*>(value) = FromChannels<T>(channels); }};

// Any other type, bool included, gives null, which makes the track step from key to key.
const ClipTrack::Glide* FindGlide(const ValueType& type) {
    if (type.Is<int>()) return &GlideOf<int>;
    if (type.Is<float>()) return &GlideOf<float>;
    if (type.Is<Vec2>()) return &GlideOf<Vec2>;
    if (type.Is<Color>()) return &GlideOf<Color>;
    return nullptr;
}

void ReadProperty(ClipTrack& track, const DataNode& keys) {
    using enum ClipTrack::Property;
    const auto choose = [&](ClipTrack::Property property, const ValueType& type) {
        track.property = property;
        track.type = &type;
        track.glide = FindGlide(type);
    };
    const std::string& name = keys.key;
    if (name == "position") return choose(Position, ValueTypeOf<Vec2>());
    if (name == "rotation") return choose(Rotation, ValueTypeOf<float>());
    if (name == "scale") return choose(Scale, ValueTypeOf<Vec2>());
    if (name == "active") return choose(Active, ValueTypeOf<bool>());
    if (name.find('.') == name.npos)
        keys.Fail(
            fmt::format("expected position, rotation, scale, active or Component.field, found \"{}\"", name));

    const auto [component, field] = ReadComponentMember(name, keys);
    track.component = component;
    track.field = &component->RequireField(field, keys);
    // Kept apart from Field so that BoundTrack writes it through SetEnabled() instead of straight
    // into the component's memory.
    choose(field == "enabled" ? Enabled : Field, *track.field->type);
}

ClipTrack::Key ReadKey(const ClipTrack& track, const DataNode& data, ReadContext& context) {
    const std::vector<DataNode>& parts = data.children;
    if (!data.isList() || parts.size() < 2 || parts.size() > 3)
        data.FailExpecting("[time, value] or [time, value, easing]");

    ClipTrack::Key key{.time = parts[0].AsFloat(), .value = track.type->Create()};
    // Equal times pass and make a jump: with keys at 0, 1 and 1, KeyAt(1) gives the third.
    if (key.time < (track.keys.empty() ? 0 : track.keys.back().time))
        data.Fail("a track's keys go in order of time, from 0");
    track.type->Read(key.value.get(), parts[1], context);
    if (track.glide) key.channels = track.glide->get(key.value.get());
    if (parts.size() == 3) ValueTypeOf<Easing>().Read(&key.easing, parts[2], context);
    return key;
}

} // namespace

ClipTrack ClipTrack::Read(const DataNode& object, const DataNode& keys, ReadContext& context) {
    ClipTrack track;
    // Keeps the file and line with the name, so that BoundTrack can still report where it was
    // written when the object turns out to be missing.
    track.object = {
        .kind = DataNode::Kind::Scalar, .text = object.key, .file = object.file, .line = object.line};
    ReadProperty(track, keys);
    for (const DataNode& key : keys.AsList()) track.keys.push_back(ReadKey(track, key, context));
    // KeyAt() relies on this, as it dereferences the first key unchecked.
    if (track.keys.empty()) keys.FailExpecting("at least one key");
    return track;
}

// With keys at 1, 2 and 3, time 2.5 finds the key at 3 and steps back to 2; time 0.5 finds the
// first key and stays there.
const ClipTrack::Key& ClipTrack::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? *next : *(next - 1);
}

Channels ClipTrack::Sample(float time) const {
    const Key& from = KeyAt(time);
    // Holds the first value before the first key and the last after the final one. Past this line
    // from.time < time < to.time, so the division below is never by zero, even with keys at equal
    // times.
    if (time <= from.time || &from == &keys.back()) return from.channels;
    const Key& to = *(&from + 1);
    return Lerp(from.channels, to.channels, Eased(to.easing, (time - from.time) / (to.time - from.time)));
}

// The last dot splits the text, so the class part may contain dots itself. The member returned is
// a view into `text`, which must outlive it.
std::pair<const TypeInfo*, std::string_view> ReadComponentMember(std::string_view text,
                                                                 const DataNode& where) {
    const std::size_t dot = text.rfind('.');
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo* const type = types.Find(text.substr(0, dot));
    if (dot == text.npos || !type || !type->IsA(types.Require<Component>()))
        where.Fail(fmt::format("expected a component's class and a dot at the start of \"{}\"", text));
    return {type, text.substr(dot + 1)};
}
