/*
 * Reads a clip's tracks and events from content into a `Timeline`. The order matters: the length
 * is worked out from the keys and the timed events, and an event at "end" can be placed only once
 * the length is known. The finished timeline replaces the old one in a single step at the end, so
 * whatever still plays the old one keeps it unchanged.
 */
#include "host/animation/clips/AnimationClip.h"

#include <fmt/format.h>

#include "host/core/ReadContext.h"

namespace {

using Timeline = AnimationClip::Timeline;

bool IsAtEnd(const DataNode& event) {
    return event.Require("time").AsText() == "end";
}

// Events at "end" are left out, since their time is the length itself. With a last key at 1.5 and
// an event at 2, the length is 2 if none is written; a written 1.8 fails, and a written 3 is kept.
float ReadLength(const DataNode& data, const Timeline& timeline, std::span<const DataNode> events) {
    float last = 0;
    for (const ClipTrack& track : timeline.tracks) last = std::max(last, track.keys.back().time);
    for (const DataNode& event : events) {
        if (!IsAtEnd(event)) last = std::max(last, event.Require("time").AsFloat());
    }
    const DataNode* const length = data.Find("length");
    if (length && length->AsFloat() < last)
        length->FailExpecting(fmt::format("a length that reaches the last key or event, at {}", last));
    return length ? length->AsFloat() : last;
}

/// The argument may be an asset, which has to load with the clip: so its type must be known without a player.
std::shared_ptr<void> ReadArgument(const DataNode& call, const DataNode& value, ReadContext& context) {
    const auto [component, name] = ReadComponentMember(call.AsText(), call);
    const OperationInfo* const operation = component->FindOperation(name);
    if (!operation || !operation->parameter)
        call.Fail(fmt::format("{} has no operation \"{}\" that takes an argument", component->name(), name));
    // The operation's parameter type both creates the value and reads it, so the untyped pointer
    // holds just what that operation takes.
    std::shared_ptr<void> argument = operation->parameter->Create();
    operation->parameter->Read(argument.get(), value, context);
    return argument;
}

ClipEvent ReadEvent(const DataNode& data, float length, ReadContext& context) {
    data.AllowOnly({"time", "target", "call", "with"});
    const DataNode& time = data.Require("time");
    const DataNode* const target = data.Find("target");
    ClipEvent event;
    event.time = IsAtEnd(data) ? length : time.AsFloat();
    // No check for an upper limit is needed, as `ReadLength` has made the length reach each timed
    // event.
    if (event.time < 0) time.FailExpecting("a time from 0 on, or \"end\"");
    event.target = target ? *target : DataNode{.kind = DataNode::Kind::Scalar, .text = "."};
    event.call = data.Require("call");
    // Without `with`, the operation is not looked up here, so a wrong name in `call` passes this
    // point.
    if (const DataNode* const value = data.Find("with"))
        event.argument = ReadArgument(event.call, *value, context);
    return event;
}

} // namespace

void AnimationClip::Load(const DataNode& data, AssetResolver& assets) {
    data.AllowOnly({TypeKey, "length", "loop", "tracks", "events"});
    ReadContext context(assets);
    Timeline timeline;
    if (const DataNode* const tracks = data.Find("tracks")) {
        for (const DataNode& object : tracks->AsMap()) {
            for (const DataNode& keys : object.AsMap())
                timeline.tracks.push_back(ClipTrack::Read(object, keys, context));
        }
    }

    std::span<const DataNode> events;
    if (const DataNode* const list = data.Find("events")) events = list->AsList();
    timeline.length = ReadLength(data, timeline, events);
    for (const DataNode& event : events)
        timeline.events.push_back(ReadEvent(event, timeline.length, context));
    // Stable, so that events at the same moment keep their written order, such as one at 2 and one
    // at "end" in a clip of 2 seconds.
    std::ranges::stable_sort(timeline.events, {}, &ClipEvent::time);

    if (const DataNode* const loop = data.Find("loop")) {
        timeline.loop = loop->AsBool();
        if (timeline.loop && timeline.length <= 0) loop->Fail("a clip that loops needs a length");
    }
    timeline_ = std::make_shared<const Timeline>(std::move(timeline));
}
