/*
 * Forwards to a single TypeTable, a function-local static built on first use, so a type can be
 * looked up even while other static objects are being initialized.
 */
#include "foundation/utils/TypeManager.h"

#include "foundation/utils/TypeTable.h"

namespace MerrowinLab::Utils {

TypeTable& TypeManager::Table()
{
    static TypeTable table(Capacity);
    return table;
}

std::int32_t TypeManager::FindTypeIndex(const TypeIdentity* type) { return Table().FindTypeIndex(type); }

std::int32_t TypeManager::RegisterComponentType(const TypeIdentity* type)
{
    return Table().RegisterComponentType(type);
}

int TypeManager::TypesCount() { return Table().Count(); }

} // namespace MerrowinLab::Utils
