#include "foundation/android/AndroidMetrics.h"

#include "engine/device/DisplayMetrics.h"
#include "engine/device/IDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/logging/AppLogger.h"

#include <mutex>
#include <optional>

namespace PVA::Core {

namespace {

std::mutex metricsMutex;
std::optional<engine::DisplayMetrics> metrics;

// The values, read from the device on first use. A display that cannot be queried leaves the
// baseline metrics (density 1 at 160 dpi) so sizes stay usable; the failure is logged once.
template <class F>
auto WithMetrics(F&& use)
{
    std::lock_guard lock(metricsMutex);
    if (!metrics) {
        try {
            metrics = AndroidBridge::Device().RealMetrics();
        } catch (const std::exception& e) {
            MerrowinLab::Utils::AppLogger::PrintError(std::string("Cannot read the display metrics: ") + e.what());
            metrics = engine::DisplayMetrics{};
        }
    }
    return use(*metrics);
}

} // namespace

float AndroidMetrics::Density() { return WithMetrics([](auto& m) { return m.density; }); }
int AndroidMetrics::DensityDPI() { return WithMetrics([](auto& m) { return m.densityDpi; }); }
int AndroidMetrics::HeightPixels() { return WithMetrics([](auto& m) { return m.heightPixels; }); }
int AndroidMetrics::WidthPixels() { return WithMetrics([](auto& m) { return m.widthPixels; }); }
float AndroidMetrics::ScaledDensity() { return WithMetrics([](auto& m) { return m.scaledDensity; }); }
float AndroidMetrics::XDPI() { return WithMetrics([](auto& m) { return m.xdpi; }); }
float AndroidMetrics::YDPI() { return WithMetrics([](auto& m) { return m.ydpi; }); }
float AndroidMetrics::ScreenDpi() { return WithMetrics([](auto& m) { return (m.xdpi + m.ydpi) * 0.5f; }); }

void AndroidMetrics::SetDensity(float value) { WithMetrics([value](auto& m) { m.density = value; }); }
void AndroidMetrics::SetDensityDPI(int value) { WithMetrics([value](auto& m) { m.densityDpi = value; }); }
void AndroidMetrics::SetHeightPixels(int value) { WithMetrics([value](auto& m) { m.heightPixels = value; }); }
void AndroidMetrics::SetWidthPixels(int value) { WithMetrics([value](auto& m) { m.widthPixels = value; }); }
void AndroidMetrics::SetScaledDensity(float value) { WithMetrics([value](auto& m) { m.scaledDensity = value; }); }
void AndroidMetrics::SetXDPI(float value) { WithMetrics([value](auto& m) { m.xdpi = value; }); }
void AndroidMetrics::SetYDPI(float value) { WithMetrics([value](auto& m) { m.ydpi = value; }); }

void AndroidMetrics::Reset()
{
    std::lock_guard lock(metricsMutex);
    metrics.reset();
}

} // namespace PVA::Core
