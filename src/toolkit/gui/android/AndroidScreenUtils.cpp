/*
 * Passes the brightness unchanged to the device bound at construction, which must outlive this
 * object.
 */
#include "toolkit/gui/android/AndroidScreenUtils.h"

#include "engine/device/IDevice.h"
#include "foundation/android/AndroidBridge.h"

namespace PVA::GUI {

AndroidScreenUtils::AndroidScreenUtils() : _nativePlugin(Core::AndroidBridge::Device()) {}

void AndroidScreenUtils::SetBrightness(float brightness) { _nativePlugin.SetScreenBrightness(brightness); }

} // namespace PVA::GUI
