#pragma once

/// Also an index into a `Vec2`.
enum Axis { AxisX, AxisY };
