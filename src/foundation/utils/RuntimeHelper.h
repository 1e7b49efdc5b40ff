#pragma once

#include "foundation/utils/TypeIdentity.h"

#include <cstdint>
#include <string_view>

namespace MerrowinLab::Utils {

// 32-bit FNV-1a over UTF-16 code units (low byte first): the type keys and the app's text hash.
class RuntimeHelper {
public:
    static std::int32_t HashStringWithFNV1A32(std::string_view utf8);
    static std::int32_t HashStringWithFNV1A32(std::u16string_view text);
    static std::int32_t GetHashCode32(std::string_view utf8) { return HashStringWithFNV1A32(utf8); }
    static std::int32_t GetHashCode32(const TypeIdentity& type) { return HashStringWithFNV1A32(type.Name); }
};

} // namespace MerrowinLab::Utils
