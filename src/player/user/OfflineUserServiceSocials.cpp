/*
 * Answers social lookups with invented players, handed over after a short random wait. The two
 * lookup methods fill a result with bots from CreateBot, then start AnswerAfter to wait and call
 * back. Bots come from a seeded generator, so a numeric id or a friend code gives the same bot
 * again within a run.
 */
#include <charconv>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/routines/ICoroutineManager.h"
#include "host/core/Random.h"
#include "player/user/OfflineUserService.h"
#include "shell/settings/RandomNamesDescription.h"

namespace {

class OfflineRequest final : public IRequest {
public:
    explicit OfflineRequest(RoutineHandle routine) : routine_(routine) {}

    bool Cancel() override {
        RemoveCallback();
        return true;
    }
    void RemoveCallback() override { routine_.Stop(); }

private:
    RoutineHandle routine_;
};

// Accepts only text that is a number from end to end: "42" gives 42, while "42a", empty text and a
// value too large for int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string Pick(const std::vector<std::string>& names, RandomGenerator& random) {
    return names.empty() ? "" : names[random.RangeInt(0, static_cast<int>(names.size()))];
}

} // namespace

std::unique_ptr<IRequest> OfflineUserService::GetSocials(std::span<const std::string> userIds,
                                                         SocialsCallback callback) {
    SocialsResultNode result;
    result.socials.emplace();
    for (const std::string& id : userIds) {
        const std::optional<int> number = ParseInt(id);
        result.socials->push_back(CreateBot(number ? *number : Random::Get().RangeInt(0, 65535)));
    }
    const float delay = Random::Get().RangeFloat(0.5f, 3);
    return std::make_unique<OfflineRequest>(
        coroutineManager_->StartCoroutine(AnswerAfter(delay, result, callback)));
}

void OfflineUserService::FindSocialByFriendCode(const std::string& friendCode, SocialsCallback callback) {
    SocialsResultNode result;
    result.socials.emplace();
    // An even code finds a bot, an odd one an empty list: 12 % 2 is 0, 13 % 2 is 1. Text that is
    // no number counts as 1.
    if (ParseInt(friendCode).value_or(1) % 2 == 0)
        result.socials->push_back(CreateBot(std::hash<std::string>()(friendCode)));
    coroutineManager_->StartCoroutine(AnswerAfter(Random::Get().RangeFloat(0.5f, 1.5f), result, callback));
}

std::shared_ptr<SocialNode> OfflineUserService::CreateBot(std::uint64_t seed) const {
    RandomGenerator random(seed);
    auto bot = std::make_shared<SocialNode>();
    bot->userId = std::to_string(random.RangeInt(0, 1'000'000'000));
    bot->analyticsId = "Bot" + *bot->userId;
    bot->playerProfile = std::make_shared<PlayerProfileItemNode>();
    if (const auto names = descriptionDatabase_->FindDescription<RandomNamesDescription>()) {
        // Drawn in its own statement, as the operands of + have no fixed order of evaluation and
        // swapped draws would change a seed's name.
        const std::string firstName = Pick(names->firstNames, random);
        bot->playerProfile->name = firstName + Pick(names->lastNames, random);
    }
    return bot;
}

// Takes its arguments by value: the coroutine outlives the caller, whose locals would leave
// dangling references.
Routine OfflineUserService::AnswerAfter(float seconds, SocialsResultNode result, SocialsCallback callback) {
    co_await Seconds(seconds);
    if (callback) callback(result);
}
