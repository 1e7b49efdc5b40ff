#pragma once

namespace PVA::Core {

// The real display metrics of the device, read once at the first use of any of them. They do not
// follow a rotation: the sizes are those of the orientation at first use.
class AndroidMetrics {
public:
    static float Density();
    static int DensityDPI();
    static int HeightPixels();
    static int WidthPixels();
    static float ScaledDensity();
    static float XDPI();
    static float YDPI();
    // The mean of the horizontal and vertical dots per inch.
    static float ScreenDpi();

    static void SetDensity(float value);
    static void SetDensityDPI(int value);
    static void SetHeightPixels(int value);
    static void SetWidthPixels(int value);
    static void SetScaledDensity(float value);
    static void SetXDPI(float value);
    static void SetYDPI(float value);

    // Forgets the values, so the next use reads the device again. For tests.
    static void Reset();
};

} // namespace PVA::Core
