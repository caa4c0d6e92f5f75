#pragma once

class Playtest;

/// Random input, for finding what breaks: taps anywhere and on buttons, drags (pieces among them), the back
/// key, trips to the background and jumps of the clock. It never taps the button that quits the game.
namespace Monkey {

/// `inputs` of them, drawn from the game's own generator, so that a seed gives the same run.
void Play(Playtest& playtest, int inputs);

} // namespace Monkey
