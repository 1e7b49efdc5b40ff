/*
 * Turns device facts into the JSON texts that are sent out. GetHardwareInfo reads fresh facts and
 * hands them, with the stored installation date, to HardwareJson, which touches no system state
 * and so gives the same text for the same input. GetSoftwareInfo builds its text from uname and
 * /etc/os-release. The installation date is the only state kept between calls; it must be set
 * before the hardware text is built, or that text carries an empty date.
 */
#include "link/device/DeviceInfo.h"

#include "link/device/LocalAddressLookup.h"

#include <nlohmann/json.hpp>

#include <sys/utsname.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <mutex>

namespace NetworkCore {

namespace {

// Guards installationDate, which one thread may set while another builds the hardware text; the
// getter therefore returns a copy made under the lock.
std::mutex installDateMutex;
std::string installationDate;

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Shortest text that reads back as the same float, as the phone's number format prints it.
std::string FloatText(float value)
{
    char buffer[32];
    // to_chars ignores the locale, so the decimal sign is always a point: 92.5f gives "92.5" and
    // 0.0f gives "0". 32 characters are enough for any float in this form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Millimetres of a side: pixels * 25.4 / dpi, rounded half to even; 0 without a positive dpi.
std::string Millimetres(std::uint32_t pixels, float dpi)
{
    // Written as a negation so that a NaN dpi also ends here instead of reaching the division.
    if (!(dpi > 0.0f)) {
        return "0";
    }
    // For example, 1920 pixels at 96 dpi are 1920 * 25.4 / 96 = 508 mm.
    return std::to_string(static_cast<long long>(std::nearbyint(pixels * 25.4 / static_cast<double>(dpi))));
}

std::string OsPrettyName()
{
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME=". The value may be quoted or bare, and only a
            // matching pair of double quotes is removed.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

} // namespace

std::string DeviceInfo::GetHardwareInfo(const engine::IClock& clock) { return HardwareJson(DeviceFacts::Read(clock), GetInstallationDate()); }

std::string DeviceInfo::GetInstallationDate()
{
    std::lock_guard lock(installDateMutex);
    return installationDate;
}

std::string DeviceInfo::HardwareJson(const DeviceFacts& f, const std::string& installDate)
{
    // The sides are reported as for a phone held upright, whatever the display's orientation:
    // 1920x1080 gives 1080 horizontal and 1920 vertical.
    const std::uint32_t shorter = std::min(f.screenWidthPx, f.screenHeightPx);
    const std::uint32_t longer = std::max(f.screenWidthPx, f.screenHeightPx);
    // ordered_json keeps members in the order of insertion, while the plain json type would sort
    // them by name; the order of the assignments below is thus the order in the text.
    nlohmann::ordered_json json;
    json["pvaInstallDate"] = installDate;
    json["dateTime"] = f.dateTime;
    json["utcOffset"] = std::to_string(f.utcOffsetMinutes);
    json["deviceUniqueId"] = f.deviceUniqueId;
    json["deviceName"] = f.deviceName;
    json["deviceModel"] = f.deviceModel;
    json["deviceType"] = f.deviceType;
    json["ipAddress"] = f.ipAddress;
    json["graphicsDeviceID"] = std::to_string(f.graphicsDeviceId);
    json["graphicsDeviceName"] = f.graphicsDeviceName;
    json["graphicsDeviceType"] = f.graphicsDeviceType;
    json["graphicsDeviceVendor"] = f.graphicsDeviceVendor;
    json["graphicsDeviceVersion"] = f.graphicsDeviceVersion;
    json["graphicsMemorySize"] = std::to_string(f.graphicsMemoryMb);
    json["screenResolutionHorizontal"] = std::to_string(shorter);
    json["screenResolutionVertical"] = std::to_string(longer);
    json["screenResolutionDensity"] = FloatText(f.screenDpi);
    json["screenSizeHorizontal"] = Millimetres(shorter, f.screenDpi);
    json["screenSizeVertical"] = Millimetres(longer, f.screenDpi);
    json["processorCount"] = std::to_string(f.processorCount);
    json["processorFrequency"] = std::to_string(f.processorFrequencyMhz);
    json["processorType"] = f.processorType;
    json["systemMemorySize"] = std::to_string(f.systemMemoryMb);
    json["supportsAudio"] = BoolText(f.supportsAudio);
    json["supportsGyroscope"] = BoolText(f.supportsGyroscope);
    json["supportsLocationService"] = BoolText(f.supportsLocationService);
    json["supportsVibration"] = BoolText(f.supportsVibration);
    // Device texts may hold bytes that are not UTF-8; replace them rather than fail.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DeviceInfo::GetSoftwareInfo()
{
    utsname names{};
    // The text is the kernel name and release, followed by the distribution's name when os-release
    // has one.
    std::string system = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    const std::string pretty = OsPrettyName();
    if (!pretty.empty()) {
        system += " " + pretty;
    }
    nlohmann::ordered_json json;
    json["operatingSystem"] = system;
    // The desktop server knows the app as an Android app.
    json["OperatingSystemFamily"] = "Android";
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DeviceInfo::GetLocalIPAddress() { return LocalAddressLookup::Find(LocalAddressLookup::ReadInterfaces()); }

void DeviceInfo::SetInstallationDate(std::string date)
{
    std::lock_guard lock(installDateMutex);
    installationDate = std::move(date);
}

} // namespace NetworkCore
