/*
 * Supplies device values from a window, the settings, the file system and the network interfaces.
 * Screen is the common source for metrics, visible frame and safe area, so these follow the window
 * as soon as it reports a size. Requests with a later answer do their file work at once and pass
 * the text to Answer, which posts the delivery to the scheduler. The handler lives behind a shared
 * pointer that posted deliveries hold only weakly.
 */
#include "engine/device/LinuxDevice.h"

#include "engine/device/ExifOrientation.h"
#include "engine/device/NetworkInterfaces.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

// Android's baseline density: one density-independent pixel is one pixel at 160 dpi.
constexpr float BaselineDpi = 160.0f;

// Formats in UTC, so the text does not depend on the machine's time zone: the Unix epoch gives
// "1970-01-01 00:00:00".
std::string UtcDateText(std::filesystem::file_time_type time)
{
    const auto system = std::chrono::file_clock::to_sys(time);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

} // namespace

LinuxDevice::LinuxDevice(Scheduler& scheduler, LinuxDeviceSettings settings)
    : scheduler_(scheduler), settings_(std::move(settings))
{
}

// Asks the window on every call and caches nothing. The configured screen is used both when no
// callback is set and when the callback has no size to give.
ScreenSize LinuxDevice::Screen() const
{
    if (settings_.windowScreen) {
        if (const auto window = settings_.windowScreen()) {
            return *window;
        }
    }
    return settings_.screen;
}

DisplayMetrics LinuxDevice::RealMetrics()
{
    const ScreenSize screen = Screen();
    DisplayMetrics metrics;
    // At 420 dpi the density is 420 / 160 = 2.625; a font scale of 1.2 then gives a scaled density
    // of 3.15.
    metrics.density = screen.dpi / BaselineDpi;
    metrics.densityDpi = static_cast<int>(std::lround(screen.dpi));
    metrics.widthPixels = screen.width;
    metrics.heightPixels = screen.height;
    metrics.scaledDensity = metrics.density * settings_.fontScale;
    metrics.xdpi = screen.dpi;
    metrics.ydpi = screen.dpi;
    return metrics;
}

DisplayFrame LinuxDevice::WindowVisibleDisplayFrame()
{
    const ScreenSize screen = Screen();
    const SoftKeyboardState keyboard = SoftKeyboard();
    // Clamping keeps the frame's height from going negative. On a 1920-pixel screen a keyboard
    // covering 800 leaves a bottom edge of 1120, and one claiming 2500 leaves 0.
    const int covered = keyboard.visible ? std::clamp(keyboard.coveredHeight, 0, screen.height) : 0;
    return DisplayFrame{0, 0, screen.width, screen.height - covered};
}

float LinuxDevice::SafeAreaHeight() { return static_cast<float>(Screen().height); }

SoftKeyboardState LinuxDevice::SoftKeyboard()
{
    return settings_.softKeyboard ? settings_.softKeyboard() : SoftKeyboardState{};
}

// The listing throws when the interface folder cannot be read, and that exception goes on to the
// caller instead of becoming false.
bool LinuxDevice::IsWifiEnabled()
{
    const auto interfaces = NetworkInterfaces::List(settings_.networkInterfaces);
    return std::any_of(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.up; });
}

void LinuxDevice::EnableWifi()
{
    PlatformLog::Write(LogLevel::Warning, "Switching the network on is left to the desktop's own network settings.");
}

// When the file's time cannot be read, the warning is the only outcome and no answer is posted.
void LinuxDevice::RequestLastUpdateDate()
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(settings_.executable, error);
    if (error) {
        PlatformLog::Write(LogLevel::Warning,
            "The installation date is unknown: " + settings_.executable.string() + ": " + error.message());
        return;
    }
    Answer(ReceiveLastUpdateDate, UtcDateText(time));
}

void LinuxDevice::RequestImageOrientationFromExif(const std::string& path)
{
    // 0 is EXIF's "undefined": the answer still comes, so nobody waits for a file without the tag.
    const int orientation = ExifOrientation::Read(path).value_or(0);
    Answer(ReceiveImageOrientation, path + "|" + std::to_string(orientation));
}

// The result is whatever the configured opener returns; without one, the call logs and reports
// false.
bool LinuxDevice::OpenUrl(const std::string& url)
{
    if (!settings_.openUrl) {
        PlatformLog::Write(LogLevel::Warning, "No URL opener on this system; not opened: " + url);
        return false;
    }
    return settings_.openUrl(url);
}

// Takes the text by value and copies the method name, because delivery happens after the caller
// has returned. The handler is looked up at delivery, so one set or replaced after the request
// receives the answer, and an answer due after the device is destroyed finds nothing to call.
void LinuxDevice::Answer(const char* receiverMethod, std::string text)
{
    scheduler_.Post([weak = std::weak_ptr<AnswerHandler>(handler_), method = std::string(receiverMethod),
                        text = std::move(text)] {
        const auto shared = weak.lock();
        // A copy: the handler may replace itself while it runs.
        const AnswerHandler handler = shared ? *shared : AnswerHandler{};
        if (handler) {
            handler(method, text);
        }
    });
}

} // namespace engine
