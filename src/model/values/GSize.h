/*
 * Defines a pair of floats with component-wise arithmetic and conversions to and from the engine's
 * vector. Equality compares both components while ordering compares their sums, so the two do not
 * agree on what counts as equivalent.
 */
#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

#include <cstddef>
#include <string>

namespace PVA::Core::Models {

// A size measured in grid cells (outer and inner sizes of controls, grid sizes).
struct GSize {
    float width = 0.0f;
    float height = 0.0f;

    // Only declared here, because the type is still incomplete inside its own body; the
    // definitions follow the struct.
    static const GSize One;
    static const GSize Zero;

    constexpr GSize() = default;
    constexpr GSize(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}
    constexpr explicit GSize(engine::Vector2 vector) : width(vector.x), height(vector.y) {}
    // Takes the extent only; the rectangle's position is lost.
    constexpr explicit GSize(const engine::Rect& rect) : width(rect.width), height(rect.height) {}
    // A single number fills both components, so 3 gives 3 by 3.
    constexpr explicit GSize(int n) : width(static_cast<float>(n)), height(static_cast<float>(n)) {}
    constexpr explicit GSize(float n) : width(n), height(n) {}

    static constexpr GSize ToSize(engine::Vector2 vector) { return GSize(vector); }
    constexpr engine::Vector2 ToVector2() const { return {width, height}; }
    constexpr explicit operator engine::Vector2() const { return ToVector2(); }
    // The width truncated toward zero.
    constexpr explicit operator int() const { return static_cast<int>(width); }

    friend constexpr GSize operator+(GSize a, GSize b) { return {a.width + b.width, a.height + b.height}; }
    friend constexpr GSize operator-(GSize a, GSize b) { return {a.width - b.width, a.height - b.height}; }
    friend constexpr GSize operator+(GSize a, engine::Vector2 b) { return {a.width + b.x, a.height + b.y}; }
    friend constexpr GSize operator-(GSize a, engine::Vector2 b) { return {a.width - b.x, a.height - b.y}; }
    friend constexpr GSize operator*(GSize a, GSize b) { return {a.width * b.width, a.height * b.height}; }
    // Divisors are not checked: with IEEE floats a zero component gives infinity or NaN.
    friend constexpr GSize operator/(GSize a, GSize b) { return {a.width / b.width, a.height / b.height}; }
    friend constexpr GSize operator/(GSize a, float d) { return {a.width / d, a.height / d}; }

    // Sizes order by the sum of their two components, not component-wise.
    friend constexpr bool operator<(GSize a, GSize b) { return a.width + a.height < b.width + b.height; }
    // Sizes of 1 by 4 and 2 by 3 both sum to 5, so neither is less or greater although they are
    // unequal. An ordered container using this order would treat them as the same key.
    friend constexpr bool operator>(GSize a, GSize b) { return a.width + a.height > b.width + b.height; }
    // The comparison is exact, without a tolerance, so results of arithmetic may differ by
    // rounding.
    friend constexpr bool operator==(GSize a, GSize b) { return a.width == b.width && a.height == b.height; }
    friend constexpr bool operator!=(GSize a, GSize b) { return !(a == b); }

    bool Equals(GSize other) const { return *this == other; }
    std::size_t GetHashCode() const;
    std::string ToString() const;
};

// Being inline, these definitions can sit in a header included by many sources.
inline constexpr GSize GSize::One{1.0f, 1.0f};
inline constexpr GSize GSize::Zero{0.0f, 0.0f};

} // namespace PVA::Core::Models
