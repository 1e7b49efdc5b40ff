/*
 * Gives types their name-hash keys and stores them in a vector sized once by the constructor, of
 * which the first _typesCount entries are in use. A lookup compares identity addresses over that
 * range and registers the type on a miss, so it too can throw when the table is full.
 */
#include "foundation/utils/TypeTable.h"

#include "foundation/utils/RuntimeHelper.h"

#include <stdexcept>
#include <string>

namespace MerrowinLab::Utils {

TypeTable::TypeTable(int capacity) : _types(static_cast<std::size_t>(capacity)) {}

std::int32_t TypeTable::FindTypeIndex(const TypeIdentity* type)
{
    if (type == nullptr) {
        return -1;
    }
    for (int i = 0; i < _typesCount; ++i) {
        if (_types[static_cast<std::size_t>(i)].Type == type) {
            return _types[static_cast<std::size_t>(i)].Hash;
        }
    }
    return RegisterComponentType(type);
}

// Each successful call takes a new slot without searching for an earlier entry; FindTypeIndex does
// that search first. The type must not be null here.
std::int32_t TypeTable::RegisterComponentType(const TypeIdentity* type)
{
    if (_typesCount >= Capacity()) {
        throw std::out_of_range("The type table is full (" + std::to_string(Capacity()) +
                                " types); cannot register " + std::string(type->Name));
    }
    const std::int32_t key = RuntimeHelper::GetHashCode32(*type);
    _types[static_cast<std::size_t>(_typesCount)] = TypeData{key, type};
    ++_typesCount;
    return key;
}

} // namespace MerrowinLab::Utils
