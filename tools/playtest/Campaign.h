#pragma once

#include "foundation/json/Json.h"

class Playtest;

/// Plays on from wherever the game stands, as a new player would, through what is on the screen: it plays the
/// next level (retrying a lost one, waiting for lives when there are none), buys the tasks that it can
/// afford, opens an area's rewards and goes on to the next area. A tutorial on the screen is followed first.
namespace Campaign {

/// Until `levels` more levels are won or none is left; it ends on the home screen. Answers with `levels`, the
/// levels won on the way.
Corvantine::JsonText::JsonObject Play(Playtest& playtest, int levels);

/// Does what a tutorial shows (the hand's drag, the tapped prompt, the spotlit control, the line to tap on)
/// until none is under way. Answers with `moves`, the glances and inputs it took.
Corvantine::JsonText::JsonObject FollowTutorials(Playtest& playtest);

} // namespace Campaign
