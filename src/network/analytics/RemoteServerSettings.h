#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace PVA::Network {

// Where the analytics, support messages and attachments go, and the analytics credentials. Every
// text is empty by default, and then nothing is sent. Read from "RemoteServerSettings.json".
struct RemoteServerSettings {
    static constexpr const char* FileName = "RemoteServerSettings.json";

    std::string WebApiUrl;          // the maker's web API endpoint, ending in "/api/index.php"
    std::string UploadUrl;          // the upload endpoint, ending in "/upload/api/index.php"
    std::string AnalyticsLogin;     // 32 lower-case hexadecimal characters
    std::string AnalyticsApiKey;    // 32 lower-case hexadecimal characters
    std::chrono::seconds RequestTimeout{30};

    bool CanSendAnalytics() const { return !WebApiUrl.empty() && !AnalyticsLogin.empty() && !AnalyticsApiKey.empty(); }

    // Fails with SettingsLoadError naming the file and the field.
    static RemoteServerSettings Read(const std::filesystem::path& file);
};

} // namespace PVA::Network
