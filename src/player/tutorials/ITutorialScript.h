#pragma once

/// What the tutorial manager asks of a running script.
class ITutorialScript {
public:
    virtual ~ITutorialScript() = default;

    /// Skips to the script's end, which finishes the tutorial.
    virtual void Interrupt() = 0;
};
