#pragma once

/// Something that happened in the game and may count towards achievements. Each kind of achievement counts
/// one kind of message.
class IGameEventMessage {
public:
    virtual ~IGameEventMessage() = default;
};
