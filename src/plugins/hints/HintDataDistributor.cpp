/*
 * Looks hints up without inserting, so asking for an unknown key leaves the map unchanged.
 */
#include "plugins/hints/HintDataDistributor.h"

namespace PVA::Core::Services {

std::string HintDataDistributor::GetHint(const std::string& key) const
{
    const auto found = hints_.find(key);
    return found == hints_.end() ? UnknownElement : found->second;
}

} // namespace PVA::Core::Services
