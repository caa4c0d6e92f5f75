#pragma once

#include "foundation/json/Json.h"

class Playtest;

/// Plays the running level to its end, as a careful player would and with only what a player sees: the
/// board's cells, the pieces on the palette, the targets' counters and the ghost. It uses no booster.
namespace Bot {

/// Answers with `won` and `moves` (the pieces that it dropped).
Corvantine::JsonText::JsonObject Autoplay(Playtest& playtest);

} // namespace Bot
