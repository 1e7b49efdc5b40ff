#include "network/NetworkFactorySettings.h"

#include "foundation/settings/SettingsReader.h"

#include <chrono>

namespace PVA::Network {
namespace {

using Installers::SettingsReader;

std::chrono::milliseconds Milliseconds(const SettingsReader& in) { return std::chrono::milliseconds(in.Int()); }

std::uint16_t Port(const SettingsReader& in)
{
    const std::int32_t port = in.Int();
    if (port < 0 || port > 65535) {
        in.Fail("is not a port number");
    }
    return static_cast<std::uint16_t>(port);
}

} // namespace

NetworkFactorySettings NetworkFactorySettings::Read(const std::filesystem::path& file)
{
    const SettingsReader root = SettingsReader::Open(file);
    NetworkFactorySettings out;
    const SettingsReader tcp = root.Field("Tcp");
    out.Template.Tcp.ConnectTimeout = Milliseconds(tcp.Field("ConnectTimeoutMs"));
    out.Template.Tcp.MaxFrameLength = tcp.Field("MaxFrameLength").Int();
    const SettingsReader discovery = root.Field("Discovery");
    out.Template.Discovery.BroadcastAddresses.clear();
    for (const SettingsReader& address : discovery.Field("BroadcastAddresses").Items()) {
        out.Template.Discovery.BroadcastAddresses.push_back(address.Text());
    }
    out.Template.Discovery.RequestPort = Port(discovery.Field("RequestPort"));
    out.Template.Discovery.ListenAddress = discovery.Field("ListenAddress").Text();
    out.Template.Discovery.AnswerPort = Port(discovery.Field("AnswerPort"));
    out.Template.Discovery.ServerPort = Port(discovery.Field("ServerPort"));
    out.Template.Discovery.BroadcastInterval = Milliseconds(discovery.Field("BroadcastIntervalMs"));
    out.Template.Discovery.MaxBroadcastsPerSearch = discovery.Field("MaxBroadcastsPerSearch").Int();
    const SettingsReader relay = root.Field("Relay");
    out.Template.Relay.RetryInterval = Milliseconds(relay.Field("RetryIntervalMs"));
    out.Template.Relay.GiveUpAfter = Milliseconds(relay.Field("GiveUpAfterMs"));
    const SettingsReader keys = root.Field("ConnectionKeys");
    out.Keys.HardwareKeySalt = keys.Field("HardwareKeySalt").Text();
    out.Keys.ConnectionKeySalt1 = keys.Field("ConnectionKeySalt1").Text();
    out.Keys.ConnectionKeySalt2 = keys.Field("ConnectionKeySalt2").Text();
    return out;
}

} // namespace PVA::Network
