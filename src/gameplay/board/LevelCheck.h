#pragma once

class LevelDescription;

/// Throws `ContentException` for a level that could not be started or could not be won.
void CheckLevel(const LevelDescription& level);
