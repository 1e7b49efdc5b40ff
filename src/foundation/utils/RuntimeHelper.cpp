/*
 * Hashes text by its UTF-16 code units, so the UTF-8 and UTF-16 overloads agree on the same
 * well-formed text. The first decodes as it goes, and both feed each unit to one mixing step.
 */
#include "foundation/utils/RuntimeHelper.h"

#include "foundation/utils/TextEncoding.h"

namespace MerrowinLab::Utils {
namespace {

constexpr std::uint32_t OffsetBasis = 0x811C9DC5u;
constexpr std::uint32_t Prime = 0x01000193u;

// A unit contributes two bytes even when its high byte is zero: 'A' mixes in 0x41 and then 0x00,
// so this is not FNV-1a over the UTF-8 bytes. The unsigned product wraps at 32 bits.
void Mix(std::uint32_t& hash, char16_t unit)
{
    hash = (hash ^ (static_cast<std::uint32_t>(unit) & 0xFFu)) * Prime;
    hash = (hash ^ (static_cast<std::uint32_t>(unit) >> 8)) * Prime;
}

} // namespace

std::int32_t RuntimeHelper::HashStringWithFNV1A32(std::string_view utf8)
{
    std::uint32_t hash = OffsetBasis;
    TextEncoding::ForEachUtf16CodeUnit(utf8, [&](char16_t unit) { Mix(hash, unit); });
    return static_cast<std::int32_t>(hash);
}

std::int32_t RuntimeHelper::HashStringWithFNV1A32(std::u16string_view text)
{
    std::uint32_t hash = OffsetBasis;
    for (const char16_t unit : text) {
        Mix(hash, unit);
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace MerrowinLab::Utils
