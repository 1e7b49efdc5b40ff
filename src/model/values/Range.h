#pragma once

#include <string>

namespace PVA::Core::Models {

// A float range; its text "[min, max]" is also the JSON form the value conversion reads back.
struct Range {
    float Max = 0.0f;
    float Min = 0.0f;

    static const Range Default;

    constexpr Range() = default;
    constexpr Range(float min, float max) : Max(max), Min(min) {}

    friend constexpr bool operator==(const Range& a, const Range& b) { return a.Max == b.Max && a.Min == b.Min; }
    friend constexpr bool operator!=(const Range& a, const Range& b) { return !(a == b); }

    std::string ToString() const;
};

inline constexpr Range Range::Default{0.0f, 1.0f};

} // namespace PVA::Core::Models
