#include "playtest/State.h"

#include "host/scene/World.h"
#include "playtest/Sight.h"

using namespace Corvantine::JsonText;

namespace {

JsonArray ListOf(const std::vector<std::string>& texts) {
    return JsonArray(texts.begin(), texts.end());
}

} // namespace

JsonObject DescribeState() {
    return {{"scene", World::Get().activeScene().name()},
            {"views", ListOf(Sight::Views())},
            {"buttons", ListOf(Sight::Buttons())},
            {"texts", ListOf(Sight::Texts())}};
}
