#pragma once

#include "link/manager/ConnectionKeySettings.h"
#include "link/manager/ProtocolFactoryTemplate.h"

#include <filesystem>

namespace PVA::Network {

// The link's authored parts: the template the protocol factory builds every chain from and the
// salts of the connection keys. Read from "<NetworkFactoryTemplate>.json" in the settings folder.
struct NetworkFactorySettings {
    NetworkCore::ProtocolFactoryTemplate Template;
    NetworkCore::ConnectionKeySettings Keys;

    // Fails with SettingsLoadError naming the file and the field.
    static NetworkFactorySettings Read(const std::filesystem::path& file);
};

} // namespace PVA::Network
