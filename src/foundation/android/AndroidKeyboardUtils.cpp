#include "foundation/android/AndroidKeyboardUtils.h"

#include "engine/device/IDevice.h"
#include "engine/loop/Scheduler.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/AppLogger.h"

#include <mutex>
#include <stdexcept>

namespace {

bool cachedKeyboardState = false;
engine::Subscription traceJob;
// Serialises the device calls of GetBlockScreenRectHeight.
std::mutex Lock;

bool IsOpen(const engine::SoftKeyboardState& keyboard) { return keyboard.visible || keyboard.nativeActive; }

void OnEndOfFrame()
{
    const engine::SoftKeyboardState keyboard = PVA::Core::AndroidBridge::Device().SoftKeyboard();
    if (!keyboard.present) {
        return;
    }
    const bool visible = IsOpen(keyboard);
    if (visible != cachedKeyboardState) {
        PVA::Core::VirtualKeyboardVisibilityChangedEvent::Invoke(visible);
    }
    cachedKeyboardState = visible;
}

} // namespace

void AndroidKeyboardUtils::StartKeyboardVisibilityTraceJob()
{
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!scheduler) {
        throw std::logic_error("The keyboard trace needs a current Scheduler");
    }
    traceJob = scheduler->EveryEndOfFrame(&OnEndOfFrame);
}

void AndroidKeyboardUtils::StopKeyboardVisibilityTraceJob()
{
    traceJob.Dispose();
    cachedKeyboardState = false;
}

bool AndroidKeyboardUtils::IsKeyboardVisible()
{
    return PVA::Core::AndroidBridge::HasDevice() && IsOpen(PVA::Core::AndroidBridge::Device().SoftKeyboard());
}

int AndroidKeyboardUtils::GetBlockScreenRectHeight()
{
    std::lock_guard lock(Lock);
    try {
        engine::IDevice& device = PVA::Core::AndroidBridge::Device();
        const int safeAreaHeight = static_cast<int>(device.SafeAreaHeight());
        return safeAreaHeight - device.WindowVisibleDisplayFrame().Height();
    } catch (const std::exception& e) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string("Cannot read the visible display frame: ") + e.what());
        return 0;
    }
}

float AndroidKeyboardUtils::GetHeightAdjusted(float toolBarViewHeight)
{
    return static_cast<float>(GetBlockScreenRectHeight()) - toolBarViewHeight;
}
