/*
 * Collects the machine's facts in one pass, mostly from one-line files under /etc, /proc and /sys,
 * with a few system calls beside them. Read drives the work: ReadGraphics and ReadScreen fill
 * their part of the struct in place, while the other helpers return one value each. Nothing is
 * cached, so each call reads the files afresh. A missing file shows up as an empty line, which
 * ends as the unknown text or 0 rather than as an error.
 */
#include "link/device/DeviceFacts.h"

#include "link/device/LocalAddressLookup.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace NetworkCore {

namespace {

const char* const kUnknown = "n/a";

// A file that cannot be opened leaves the line empty, so callers treat a missing file and an empty
// one alike. Trailing blanks are cut because the text is compared and parsed as it stands.
std::string FirstLine(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string OrUnknown(std::string text) { return text.empty() ? kUnknown : text; }

// 0 for a text that is not a number ("0x" prefixes allowed in base 16).
std::uint64_t ParseUnsigned(std::string text, int base)
{
    // from_chars does not accept the prefix: "0x1f" would stop at the x and give 0.
    if (base == 16 && text.rfind("0x", 0) == 0) {
        text = text.substr(2);
    }
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    return value;
}

// The value after "key<spaces>:" of the first /proc/cpuinfo line that starts with key.
std::string CpuInfo(const std::string& key)
{
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                const auto start = line.find_first_not_of(' ', colon + 1);
                return start == std::string::npos ? std::string() : line.substr(start);
            }
        }
    }
    return {};
}

std::uint32_t ProcessorFrequencyMhz()
{
    // The kernel states this in kHz, so 3600000 becomes 3600. Without the cpufreq file the "cpu
    // MHz" line stands in, and parsing stops at its decimal point: "2400.123" gives 2400.
    const std::string maxKhz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (!maxKhz.empty()) {
        return static_cast<std::uint32_t>(ParseUnsigned(maxKhz, 10) / 1000);
    }
    return static_cast<std::uint32_t>(ParseUnsigned(CpuInfo("cpu MHz"), 10));
}

std::string ProcessorType()
{
    // Which of these keys exists depends on the processor architecture, so they are tried in
    // order, with uname's machine name as the last resort.
    for (const char* key : {"model name", "Hardware", "Processor"}) {
        std::string value = CpuInfo(key);
        if (!value.empty()) {
            return value;
        }
    }
    utsname names{};
    return uname(&names) == 0 ? names.machine : kUnknown;
}

std::string VendorName(const std::string& pciId)
{
    if (pciId == "0x8086") {
        return "Intel";
    }
    if (pciId == "0x10de") {
        return "NVIDIA";
    }
    if (pciId == "0x1002") {
        return "AMD";
    }
    // Any other id is passed on as read; only an empty one becomes unknown.
    return OrUnknown(pciId);
}

void ReadGraphics(DeviceFacts& facts)
{
    const std::filesystem::path device = "/sys/class/drm/card0/device";
    const std::string id = FirstLine(device / "device");
    facts.graphicsDeviceId = static_cast<std::uint32_t>(ParseUnsigned(id, 16));
    std::error_code error;
    // The driver entry is a symbolic link whose last path component names the driver. The
    // error_code form turns a missing link into the unknown text instead of an exception.
    const auto driver = std::filesystem::read_symlink(device / "driver", error);
    facts.graphicsDeviceName = error ? kUnknown : driver.filename().string();
    facts.graphicsDeviceVendor = VendorName(FirstLine(device / "vendor"));
    // The file counts bytes: 8589934592 becomes 8192. Where the driver does not offer it, the
    // result is 0.
    facts.graphicsMemoryMb = ParseUnsigned(FirstLine(device / "mem_info_vram_total"), 10) / (1024 * 1024);
    // The app draws with a software rasteriser, not through a graphics API.
    facts.graphicsDeviceType = "Null";
    facts.graphicsDeviceVersion = kUnknown;
}

// The first connected display: its preferred mode and, from its EDID, its size in centimetres.
void ReadScreen(DeviceFacts& facts)
{
    std::error_code error;
    // With the error_code, a missing directory gives an empty loop and the screen fields keep
    // their zeros.
    for (const auto& connector : std::filesystem::directory_iterator("/sys/class/drm", error)) {
        if (FirstLine(connector.path() / "status") != "connected") {
            continue;
        }
        unsigned width = 0;
        unsigned height = 0;
        if (std::sscanf(FirstLine(connector.path() / "modes").c_str(), "%ux%u", &width, &height) != 2) {
            continue;
        }
        facts.screenWidthPx = width;
        facts.screenHeightPx = height;
        std::ifstream edid(connector.path() / "edid", std::ios::binary);
        char header[23] = {};
        // Byte 21 is the width in centimetres: 1920 pixels over 53 cm give 1920 / (53 / 2.54),
        // about 92 dpi. Without a usable size the resolution is still kept and the dpi stays 0.
        if (edid.read(header, sizeof header) && header[21] > 0) {
            facts.screenDpi = static_cast<float>(width / (static_cast<unsigned char>(header[21]) / 2.54));
        }
        return;
    }
}

bool HasSoundCard()
{
    const std::string first = FirstLine("/proc/asound/cards");
    return !first.empty() && first.find("no soundcards") == std::string::npos;
}

} // namespace

void DeviceFacts::LocalTime(std::chrono::system_clock::time_point now, std::string& dateTime, std::int64_t& offsetMinutes)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    // The format has five fraction digits, so 123456 microseconds become 12345.
    const auto tenMicros = std::chrono::duration_cast<std::chrono::microseconds>(sinceSecond).count() / 10;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%05lld", local.tm_year + 1900, local.tm_mon + 1,
        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<long long>(tenMicros));
    dateTime = text;
    // tm_gmtoff is in seconds east of UTC: 3600 gives 60 and -12600 gives -210.
    offsetMinutes = local.tm_gmtoff / 60;
}

DeviceFacts DeviceFacts::Read(const engine::IClock& clock)
{
    DeviceFacts facts;
    LocalTime(clock.WallNow(), facts.dateTime, facts.utcOffsetMinutes);
    facts.deviceUniqueId = OrUnknown(FirstLine("/etc/machine-id"));
    // The call is offered one byte less than the zeroed buffer holds, so the name stays terminated
    // at any length.
    char host[256] = {};
    facts.deviceName = gethostname(host, sizeof host - 1) == 0 ? OrUnknown(host) : kUnknown;
    facts.deviceModel = OrUnknown(FirstLine("/sys/class/dmi/id/product_name"));
    facts.deviceType = "Desktop";
    facts.ipAddress = LocalAddressLookup::Find(LocalAddressLookup::ReadInterfaces());
    ReadGraphics(facts);
    ReadScreen(facts);
    facts.processorCount = std::thread::hardware_concurrency();
    facts.processorFrequencyMhz = ProcessorFrequencyMhz();
    facts.processorType = ProcessorType();
    // Both factors are widened to 64 bits before multiplying: 4194304 pages of 4096 bytes give
    // 16384 MB.
    facts.systemMemoryMb = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE))
        / (1024 * 1024);
    facts.supportsAudio = HasSoundCard();
    return facts;
}

} // namespace NetworkCore
