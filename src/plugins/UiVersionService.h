#pragma once

#include <cstdint>
#include <string_view>

namespace PVA::Network {

// The app's default UI version: the first two characters of the app version read as a number.
class UiVersionService {
public:
    static std::uint32_t UiVersion() { return uiVersion_; }
    // An app version whose first two characters are no number gives 0.
    static void SetAppVersion(std::string_view appVersion);

private:
    static inline std::uint32_t uiVersion_ = 0;
};

} // namespace PVA::Network
