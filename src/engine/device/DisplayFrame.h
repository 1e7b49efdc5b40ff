#pragma once

namespace engine {

// A rectangle of the display in pixels, y down from the top edge.
struct DisplayFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

} // namespace engine
