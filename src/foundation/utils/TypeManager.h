#pragma once

#include "foundation/utils/TypeIdentity.h"

#include <cstdint>

namespace MerrowinLab::Utils {

class TypeTable;

// The process-wide type table: every type's 32-bit key (the hash of its name, never a position).
// Main thread only.
class TypeManager {
public:
    static constexpr int Capacity = 1000;

    // Remembers T's key after the first lookup.
    template <class T>
    static std::int32_t GetTypeIndex()
    {
        static const std::int32_t key = GetTypeIndex(&TypeOf<T>());
        return key;
    }
    static std::int32_t GetTypeIndex(const TypeIdentity* type) { return FindTypeIndex(type); }
    static std::int32_t FindTypeIndex(const TypeIdentity* type);
    static std::int32_t RegisterComponentType(const TypeIdentity* type);
    static int TypesCount();

private:
    static TypeTable& Table();
};

} // namespace MerrowinLab::Utils
