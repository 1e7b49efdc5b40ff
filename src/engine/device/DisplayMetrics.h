#pragma once

namespace engine {

// The full display (system bars included) as the device reports it.
struct DisplayMetrics {
    float density = 1.0f;       // device pixels per density-independent pixel
    int densityDpi = 160;
    int heightPixels = 0;
    int widthPixels = 0;
    float scaledDensity = 1.0f; // density times the user's font scale
    float xdpi = 160.0f;
    float ydpi = 160.0f;
};

} // namespace engine
