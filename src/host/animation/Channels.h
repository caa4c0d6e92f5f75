/*
 * Packs a number, a 2D vector or a colour into four floats and unpacks it again, leaving spare
 * channels at zero.
 */
#pragma once

#include <concepts>

#include <glm/vec4.hpp>

#include "host/core/Math.h"

/// Any value that can glide, as four numbers, so that one piece of code moves them all.
using Channels = glm::vec4;

template <class T>
concept Gliding =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

template <Gliding T>
Channels ToChannels(const T& value) {
    if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::same_as<T, Vec2>) {
        return {value.x, value.y, 0, 0};
    } else {
        // An `int` becomes a float here, so beyond 16,777,216 it may lose its last digits.
        return {value, 0, 0, 0};
    }
}

template <Gliding T>
T FromChannels(const Channels& channels) {
    if constexpr (std::same_as<T, Color>) {
        return {channels.x, channels.y, channels.z, channels.w};
    } else if constexpr (std::same_as<T, Vec2>) {
        return {channels.x, channels.y};
    } else if constexpr (std::same_as<T, int>) {
        // Rounded, not cut off: a glide towards 3 that has reached 2.9 already gives 3.
        return RoundToInt(channels.x);
    } else {
        return channels.x;
    }
}
