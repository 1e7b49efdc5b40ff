#include "plugins/ControlMacrotypeStructureObject.h"

#include "plugins/EnumParse.h"

namespace PVA::Network {

void ControlMacrotypeStructureObject::Initialize()
{
    ControlType = ParseEnumNameOrNumber<PVA::Core::Models::ControlType>(controlTypePva).value_or(PVA::Core::Models::ControlType::None);
}

} // namespace PVA::Network
