#include "playtest/State.h"

#include "gameplay/rules/GameManager.h"
#include "host/scene/World.h"
#include "playtest/Board.h"
#include "playtest/Sight.h"

using namespace Corvantine::JsonText;

namespace {

JsonArray ListOf(const std::vector<std::string>& texts) {
    return JsonArray(texts.begin(), texts.end());
}

} // namespace

JsonObject DescribeState() {
    JsonObject state{{"scene", World::Get().activeScene().name()},
                     {"views", ListOf(Sight::Views())},
                     {"buttons", ListOf(Sight::Buttons())},
                     {"texts", ListOf(Sight::Texts())}};
    if (const Ref<GameManager> gameManager = Board::Find()) state["level"] = Board::Describe(*gameManager);
    return state;
}
