#include "plugins/UiVersionService.h"

#include <charconv>

namespace PVA::Network {

void UiVersionService::SetAppVersion(std::string_view appVersion)
{
    const auto head = appVersion.substr(0, 2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), value);
    uiVersion_ = (error == std::errc() && end == head.data() + head.size()) ? value : 0;
}

} // namespace PVA::Network
