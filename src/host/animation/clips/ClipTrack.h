#pragma once

#include <memory>
#include <vector>

#include "host/animation/Channels.h"
#include "host/animation/Easing.h"
#include "host/core/DataNode.h"
#include "host/core/TypeInfo.h"

/// The keys of one property of one object.
struct ClipTrack {
    enum class Property { Position, Rotation, Scale, Active, Enabled, Field };

    struct Key {
        float time = 0;

        /// Of the stretch that leads to this key.
        Easing easing = Easing::Linear;

        /// Of the track's `type`.
        std::shared_ptr<void> value;
        Channels channels{};
    };

    /// Reaches a value whose type is known only at run time.
    struct Glide {
        Channels (*get)(const void* value);
        void (*set)(void* value, const Channels& channels);
    };

    /// `keys` is the entry of that property in the map of `object`. Throws `ContentException`.
    static ClipTrack Read(const DataNode& object, const DataNode& keys, ReadContext& context);

    /// The last key at or before that time, or else the first.
    const Key& KeyAt(float time) const;

    /// Only for a track that glides.
    Channels Sample(float time) const;

    /// The object's name, and where it was written.
    DataNode object;
    Property property = Property::Field;

    // Null for a property of the object itself.
    const TypeInfo* component = nullptr;
    const FieldInfo* field = nullptr;

    const ValueType* type = nullptr;

    /// Null where the value changes only at its keys.
    const Glide* glide = nullptr;

    /// At least one, in order of time.
    std::vector<Key> keys;
};

/// The component class and the member that content means by "Class.member". Throws `ContentException`.
std::pair<const TypeInfo*, std::string_view> ReadComponentMember(std::string_view text,
                                                                 const DataNode& where);
