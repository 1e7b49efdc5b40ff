#pragma once

#include "foundation/utils/TypeIdentity.h"

#include <cstdint>

namespace MerrowinLab::Utils {

// One entry of the type table.
struct TypeData {
    std::int32_t Hash = 0;
    const TypeIdentity* Type = nullptr;
};

} // namespace MerrowinLab::Utils
