/*
 * Fills a fresh settings object from five named fields of a settings file.
 */
#include "network/analytics/RemoteServerSettings.h"

#include "foundation/settings/SettingsReader.h"

namespace PVA::Network {

RemoteServerSettings RemoteServerSettings::Read(const std::filesystem::path& file)
{
    const auto root = Installers::SettingsReader::Open(file);
    RemoteServerSettings out;
    out.WebApiUrl = root.Field("WebApiUrl").Text();
    out.UploadUrl = root.Field("UploadUrl").Text();
    out.AnalyticsLogin = root.Field("AnalyticsLogin").Text();
    out.AnalyticsApiKey = root.Field("AnalyticsApiKey").Text();
    // Counted in whole seconds; the value read replaces the default of 30.
    out.RequestTimeout = std::chrono::seconds(root.Field("RequestTimeoutSeconds").Int());
    return out;
}

} // namespace PVA::Network
