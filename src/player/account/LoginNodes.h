#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Names.h"
#include "foundation/saves/INode.h"
#include "host/core/Enum.h"

enum class SocialPlatform { Null = 0, Fake = 1, GooglePlay = 2, GameCenter = 3 };
ENUM_NAMES(SocialPlatform, Null, Fake, GooglePlay, GameCenter)

/// One sign-in with a social platform, with the proof that a server would check. Never to be logged.
class ILoginNode {
public:
    virtual ~ILoginNode() = default;

    virtual SocialPlatform socialPlatform() const = 0;

    /// The player's id on that platform.
    virtual const std::optional<std::string>& platformId() const = 0;
};

/// Two sign-ins are the same only when they are the same object.
using LoginPtr = std::shared_ptr<const ILoginNode>;

struct GooglePlayLoginNode final : INode, ILoginNode {
    static void Describe(TypeBuilder<GooglePlayLoginNode>& type);

    SocialPlatform socialPlatform() const override { return SocialPlatform::GooglePlay; }
    const std::optional<std::string>& platformId() const override { return googleId; }

    std::optional<std::string> authCode;
    std::optional<std::string> googleId;
};

struct GameCenterLoginNode final : INode, ILoginNode {
    static void Describe(TypeBuilder<GameCenterLoginNode>& type);

    SocialPlatform socialPlatform() const override { return SocialPlatform::GameCenter; }
    const std::optional<std::string>& platformId() const override { return appleId; }

    std::optional<std::string> appleId;
    std::optional<std::string> publicKeyUrl;
    std::optional<std::string> salt;
    std::optional<std::string> signature;
    std::int64_t timestamp = 0;
};
