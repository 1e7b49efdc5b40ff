#include "foundation/android/AndroidCallbackReceiver.h"

#include "engine/device/IDevice.h"
#include "foundation/logging/AppLogger.h"
#include "link/device/DeviceInfo.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace PVA::Core {

namespace {

AndroidCallbackReceiver* instance = nullptr;

// Network-service discovery reports: accepted and ignored.
constexpr std::array<std::string_view, 7> IgnoredReceivers{
    "StartNetworkDiscovery", "NetworkDiscoveryLog", "OnDiscoveryStopped", "OnServiceFound",
    "OnServiceLost",         "OnStartDiscoveryFailed", "OnStopDiscoveryFailed",
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace

AndroidCallbackReceiver::AndroidCallbackReceiver(engine::IDevice& device) : device_(device)
{
    instance = this;
    device_.SetAnswerHandler([this](const std::string& method, const std::string& text) { Receive(method, text); });
    device_.RequestLastUpdateDate();
}

AndroidCallbackReceiver::~AndroidCallbackReceiver()
{
    if (instance == this) {
        instance = nullptr;
        device_.SetAnswerHandler(nullptr);
    }
}

AndroidCallbackReceiver* AndroidCallbackReceiver::Instance() { return instance; }

void AndroidCallbackReceiver::Receive(const std::string& receiverMethod, const std::string& text)
{
    if (receiverMethod == "ReceiveLastUpdateDate") {
        ReceiveLastUpdateDate(text);
    } else if (receiverMethod == "ReceiveInstallationDate") {
        ReceiveInstallationDate(text);
    } else if (receiverMethod == "ReceiveImageOrientation") {
        ReceiveImageOrientation(text);
    } else if (std::find(IgnoredReceivers.begin(), IgnoredReceivers.end(), receiverMethod) == IgnoredReceivers.end()) {
        MerrowinLab::Utils::AppLogger::PrintWarning("No receiver method \"" + receiverMethod + "\"; the answer is dropped.");
    }
}

void AndroidCallbackReceiver::ReceiveLastUpdateDate(const std::string& date)
{
    installationDate_ = date;
    NetworkCore::DeviceInfo::SetInstallationDate(date);
}

void AndroidCallbackReceiver::ReceiveInstallationDate(const std::string& date) { ReceiveLastUpdateDate(date); }

void AndroidCallbackReceiver::ReceiveImageOrientation(const std::string& data)
{
    if (data.empty()) {
        return;
    }
    const auto pieces = Split(data, '|');
    if (pieces.size() < 2 || pieces[0].empty()) {
        return;
    }
    const auto registered = exifDataRegistered_.find(pieces[0]);
    if (registered != exifDataRegistered_.end()) {
        registered->second = pieces[1];
    }
}

void AndroidCallbackReceiver::RegisterExifDataKey(const std::string& filePath)
{
    exifDataRegistered_.try_emplace(filePath, std::nullopt);
}

bool AndroidCallbackReceiver::IsExifDataArrived(const std::string& imagePath) const
{
    const auto found = exifDataRegistered_.find(imagePath);
    return found != exifDataRegistered_.end() && found->second.has_value();
}

std::optional<std::string> AndroidCallbackReceiver::GetExifData(const std::string& key) const
{
    const auto found = exifDataRegistered_.find(key);
    return found != exifDataRegistered_.end() ? found->second : std::nullopt;
}

} // namespace PVA::Core
