#pragma once

#include "foundation/utils/TypeData.h"

#include <cstdint>
#include <vector>

namespace MerrowinLab::Utils {

// A fixed-capacity table of type keys, searched linearly; it never grows past its capacity.
class TypeTable {
public:
    explicit TypeTable(int capacity);

    // The key of type: the entry's key when registered, else a new entry's; -1 for no type.
    std::int32_t FindTypeIndex(const TypeIdentity* type);
    // Adds an entry for type; a full table fails with std::out_of_range and keeps its entries.
    std::int32_t RegisterComponentType(const TypeIdentity* type);
    int Count() const { return _typesCount; }
    int Capacity() const { return static_cast<int>(_types.size()); }

private:
    std::vector<TypeData> _types;
    int _typesCount = 0;
};

} // namespace MerrowinLab::Utils
