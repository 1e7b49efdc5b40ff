#include "model/services/LegacyNetworkHelper.h"

#include "model/services/GuidText.h"

namespace PVA::Core::Services {

std::string LegacyNetworkHelper::GetUId()
{
    // The GUID's text starts with its first 8 hex digits; GuidText is safe from any thread, so
    // no shared buffer or lock is needed.
    return GuidText::New().substr(0, 8);
}

std::string LegacyNetworkHelper::GetTmpUId()
{
    return "tmp" + GetUId();
}

} // namespace PVA::Core::Services
