#pragma once

class LevelDescription;

/// Throws `ContentException`, naming the line, for a level that could not be started or could not be won: one
/// with no target, a ring of walls with a gap, a tile on the wrong tile map, fewer than three different
/// pieces, or a piece that fits nowhere on the board as it is laid out.
void CheckLevel(const LevelDescription& level);
