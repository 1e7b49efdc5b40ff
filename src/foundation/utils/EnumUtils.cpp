#include "foundation/utils/EnumUtils.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace MerrowinLab {
namespace {

struct CachedEnum {
    const Utils::TypeIdentity* Type;
    EnumUtils::ValuesAndNames Data;
};

std::unordered_map<std::int32_t, CachedEnum>& CachedEnums()
{
    static std::unordered_map<std::int32_t, CachedEnum> cachedEnums(10);
    return cachedEnums;
}

} // namespace

const EnumUtils::ValuesAndNames& EnumUtils::Cached(std::int32_t key, const Utils::TypeIdentity& type,
                                                   ValuesAndNames (*build)())
{
    auto& cache = CachedEnums();
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, CachedEnum{&type, build()}).first;
    } else if (it->second.Type != &type) {
        throw std::logic_error("Enumerations " + std::string(it->second.Type->Name) + " and " +
                               std::string(type.Name) + " share one type key");
    }
    return it->second.Data;
}

} // namespace MerrowinLab
