/*
 * Turns linear progress into eased progress. `Eased` settles both ends itself and picks a shape
 * for what lies between; each shape is written once, easing in, and `Out` and `InOut` derive the
 * other two forms from it.
 */
#include "host/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each shape is written as it eases in.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    // Draws back by a tenth of the way.
    constexpr float Pull = 1.7f;
    // Below zero until t is about 0.63, and lowest, near -0.1, at about 0.42.
    return t * t * (t + Pull * (t - 1));
}

float Elastic(float t) {
    constexpr float Swings = 3.25f;
    // The odd quarter swing puts the sine at its peak when t is 1, so the curve ends on exactly
    // one swing's top.
    return std::exp2(9 * (t - 1)) * std::sin(t * Swings * 2 * Pi);
}

/// A dropped ball, played backwards: the fall, and three hops that are each half as long as the last.
float Bounce(float t) {
    constexpr float Fall = 1 / 2.75f;
    float halfHop = Fall;
    float fromPeak = 1 - t;
    // Each turn steps to the peak of the next smaller hop. For t = 0.5, `fromPeak` goes from 0.5
    // to about -0.045 and `halfHop` from 0.364 to 0.182, which gives 0.25 - 0.016 = 0.234.
    while (fromPeak > halfHop && halfHop > Fall / 8) {
        fromPeak -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return Quad(halfHop / Fall) - Quad(fromPeak / Fall);
}

float Out(Shape shape, float t) {
    return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
    // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

} // namespace

float Eased(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::Step: return 0;
        case Easing::InSine: return Sine(t);
        case Easing::OutSine: return Out(Sine, t);
        case Easing::InOutSine: return InOut(Sine, t);
        case Easing::InQuad: return Quad(t);
        case Easing::OutQuad: return Out(Quad, t);
        case Easing::InOutQuad: return InOut(Quad, t);
        case Easing::InCubic: return Cubic(t);
        case Easing::OutCubic: return Out(Cubic, t);
        case Easing::InOutCubic: return InOut(Cubic, t);
        case Easing::InBack: return Back(t);
        case Easing::OutBack: return Out(Back, t);
        case Easing::InOutBack: return InOut(Back, t);
        case Easing::InElastic: return Elastic(t);
        case Easing::OutElastic: return Out(Elastic, t);
        case Easing::InOutElastic: return InOut(Elastic, t);
        case Easing::InBounce: return Bounce(t);
        case Easing::OutBounce: return Out(Bounce, t);
        case Easing::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}
