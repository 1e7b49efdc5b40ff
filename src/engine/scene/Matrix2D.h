#pragma once

#include "engine/scene/Vector2.h"

#include <cmath>

namespace engine {

// Flat affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D Identity() { return {}; }
    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s)
    {
        if (degrees == 0) {
            return {s.x, 0, 0, s.y, t.x, t.y};
        }
        const double rad = degrees * 3.14159265358979323846 / 180.0;
        const auto cs = static_cast<float>(std::cos(rad));
        const auto sn = static_cast<float>(std::sin(rad));
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Matrix2D operator*(const Matrix2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }
    // A degenerate matrix (zero scale) inverts to all zeros, so points map to the origin.
    Matrix2D Inverse() const
    {
        const float det = Determinant();
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool operator==(const Matrix2D&) const = default;
};

} // namespace engine
