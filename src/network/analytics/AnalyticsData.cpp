/*
 * Gathers the facts about this device and turns them into form fields. Read takes the snapshot,
 * and Describe formats a given snapshot without querying the device again, so one Device can serve
 * both forms. Numbers, decimals and flags are turned into text first, then each value is escaped
 * on its way into the form.
 */
#include "network/analytics/AnalyticsData.h"

#include "link/device/DeviceInfo.h"
#include "model/version/AppEntityModel.h"
#include "plugins/StringExtensions.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace PVA::Network {
namespace {

std::string Flag(bool on) { return on ? "1" : "0"; }

// A decimal with no trailing zeros: 2, 5.5, -3.75.
std::string Decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string out = text;
    // The fixed four decimals guarantee a point where the loop stops, so zeros before it survive:
    // 100 becomes "100.0000", then "100.", then "100".
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0", hence the
    // special case.
    return out == "-0" ? "0" : out;
}

} // namespace

AnalyticsData::Device AnalyticsData::Read(const engine::IClock& clock)
{
    Device device;
    device.Facts = NetworkCore::DeviceFacts::Read(clock);
    device.LocalIp = NetworkCore::DeviceInfo::GetLocalIPAddress();
    device.AppVersion = Core::Models::AppEntityModel::GetPvaVersionForNetwork();
    device.InstalledDate = NetworkCore::DeviceInfo::GetInstallationDate();
    // The last argument turns parse exceptions off. Malformed text gives a discarded value, which
    // is not an object, so both system fields stay empty.
    const auto software = nlohmann::json::parse(NetworkCore::DeviceInfo::GetSoftwareInfo(), nullptr, false);
    if (software.is_object()) {
        // JSON keys are matched by case, and these two differ in their first letter; a missing key
        // gives empty text.
        device.OperatingSystem = software.value("operatingSystem", "");
        device.OperatingSystemFamily = software.value("OperatingSystemFamily", "");
    }
    return device;
}

MultipartForm AnalyticsData::Describe(const Device& device, Form form)
{
    const auto& f = device.Facts;
    const bool support = form == Form::Support;
    MultipartForm fields;
    // Only the value is escaped; the name goes in as written. The empty third member means no file
    // name, which makes it a plain field.
    const auto add = [&fields](const char* name, const std::string& value) { fields.push_back({name, StringExtensions::ToUri(value), {}}); };
    add("AccountPVALogin", "");
    add("AccountPVADeviceName", f.deviceName);
    // These two come in the middle of the list, so later fields sit two places further on in the
    // support form.
    if (support) {
        add("SessionPVAToken", "");
        add("SessionPVAPVWGUID", "");
    }
    add("SessionPVAIPLocal", device.LocalIp);
    // Both forms carry the same local time, under different names.
    add(support ? "SessionPVADttmLocal" : "SessionPVALocalDateTime", f.dateTime);
    // The cast keeps the fraction: 330 minutes gives 5.5 and -225 gives -3.75, where integer
    // division would give 5 and -3.
    add("SessionPVADttmOffset", Decimal(static_cast<double>(f.utcOffsetMinutes) / 60.0));
    add("InstancePVAVersion", device.AppVersion);
    add("InstancePVAInstalledDttmLocal", device.InstalledDate);
    add("HWPVADeviceID", f.deviceUniqueId);
    add("HWPVADeviceModel", f.deviceModel);
    // The name also goes out untrimmed in AccountPVADeviceName. Trimming comes before escaping, so
    // the limit applies to the raw text and the escaped value can be longer.
    add("HWPVADeviceName", StringExtensions::TrimTo70Characters(f.deviceName));
    add("HWPVADeviceType", f.deviceType);
    add("HWPVAGraphicsDeviceID", std::to_string(f.graphicsDeviceId));
    add("HWPVAGraphicsDeviceName", f.graphicsDeviceName);
    add("HWPVAGraphicsDeviceType", f.graphicsDeviceType);
    add("HWPVAGraphicsDeviceVendor", f.graphicsDeviceVendor);
    add("HWPVAGraphicsDeviceVersion", f.graphicsDeviceVersion);
    add("HWPVAGraphicsMemorySize", std::to_string(f.graphicsMemoryMb));
    // The scene is drawn with its texture rows from the top.
    add("HWPVAGraphicsUVStartsAtTop", Flag(true));
    add("HWPVAScreenResolutionHorizontal", std::to_string(f.screenWidthPx));
    add("HWPVAScreenResolutionVertical", std::to_string(f.screenHeightPx));
    add("HWPVAScreenDensity", Decimal(f.screenDpi));
    add("HWPVAScreenSizeHorizontal", std::to_string(f.screenWidthPx));
    add("HWPVAScreenSizeVertical", std::to_string(f.screenHeightPx));
    add("HWPVAProcessorCount", std::to_string(f.processorCount));
    add("HWPVAProcessorFrequency", std::to_string(f.processorFrequencyMhz));
    add("HWPVAProcessorType", f.processorType);
    add("HWPVASupportsAudio", Flag(f.supportsAudio));
    add("HWPVASupportsGyroscope", Flag(f.supportsGyroscope));
    add("HWPVASupportsLocationService", Flag(f.supportsLocationService));
    add("HWPVASupportsVibration", Flag(f.supportsVibration));
    add("HWPVASystemMemorySize", std::to_string(f.systemMemoryMb));
    add("SWPVAOperatingSystem", device.OperatingSystem);
    add("SWPVAOperatingSystemFamily", device.OperatingSystemFamily);
    return fields;
}

} // namespace PVA::Network
