#pragma once

#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

/// A component that plays clips. It is advanced after routines, so what they start shows in the same frame.
class ClipDriver : public Component {
public:
    static void Describe(TypeBuilder<ClipDriver>& type);

    /// 0 or more.
    float speed = 1;

    /// Goes on while game time is stopped.
    bool useUnscaledTime = false;

protected:
    /// An override calls this first.
    void OnEnable() override;

private:
    friend class ClipRunner;

    /// Every frame while enabled.
    virtual void Advance(float seconds) = 0;

    bool isInRunner_ = false;
};

/// Advances the enabled clip drivers.
class ClipRunner : public Ambient<ClipRunner> {
public:
    void Update();

private:
    friend class ClipDriver;

    std::vector<Ref<ClipDriver>> drivers_;
};
