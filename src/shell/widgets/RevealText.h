#pragma once

#include "host/core/Curve.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

class TextBlock;

/// Types out the text of the label on its object.
class RevealText final : public Component {
public:
    static void Describe(TypeBuilder<RevealText>& type);

    /// Characters a frame, by the fraction that is shown already.
    Curve textSpeedCurve = Curve::Constant(1);

    /// A reveal has reached the end, or has been cut short.
    Event<> Completed;

    const std::string& text() const;
    void SetText(const std::string& value, bool animate = true);
    void SetTextWithoutAnimation(const std::string& value) { SetText(value, false); }

    /// Shows the rest at once. Does nothing when no reveal is under way.
    void StopReveal();
    bool isRevealing() const;

    void Check() const override;

private:
    TextBlock& label() const;
    Routine Reveal();

    RoutineHandle reveal_;
    bool isUnderWay_ = false;
};
