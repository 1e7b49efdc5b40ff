#pragma once

namespace PVA::Core::Models {

// One cell of a grid; recycled with Reuse instead of being made anew.
struct GridCell {
    float x = 0.0f;
    float y = 0.0f;

    static const GridCell Empty;

    constexpr GridCell() = default;
    constexpr GridCell(float xValue, float yValue) : x(xValue), y(yValue) {}

    void Reuse(float xValue, float yValue)
    {
        x = xValue;
        y = yValue;
    }
};

inline constexpr GridCell GridCell::Empty{0.0f, 0.0f};

} // namespace PVA::Core::Models
