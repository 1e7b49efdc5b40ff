#include "plugins/ControlMacrotype.h"

#include "plugins/EnumParse.h"
#include "plugins/UiVersionService.h"

#include <functional>

namespace PVA::Network {

void ControlMacrotype::Initialize()
{
    ControlType = ParseEnumNameOrNumber<PVA::Core::Models::ControlType>(controlTypePva).value_or(PVA::Core::Models::ControlType::None);
}

std::uint32_t ControlMacrotype::GetUiVersion() const
{
    version_ = ParseUnsigned(UIVersionPVA).value_or(UiVersionService::UiVersion());
    return version_;
}

std::size_t ControlMacrotype::GetHashCode() const
{
    const std::hash<std::string> hash;
    std::size_t seed = hash(Uid);
    seed = seed * 31 + hash(UIVersionPVA);
    return seed * 31 + hash(controlTypePva);
}

} // namespace PVA::Network
