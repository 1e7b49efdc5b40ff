/*
 * Derives a slot's ControlType from its type text, given as name or number; a later text change
 * needs another call.
 */
#include "plugins/ControlMacrotypeStructureObject.h"

#include "foundation/utils/EnumUtils.h"

namespace PVA::Network {

void ControlMacrotypeStructureObject::Initialize()
{
    ControlType = MerrowinLab::EnumUtils::TryParseNameOrNumber<PVA::Core::Models::ControlType>(controlTypePva).value_or(PVA::Core::Models::ControlType::None);
}

} // namespace PVA::Network
