/*
 * Hands UTF-8 decoding to the engine; ForEachCodePoint advances by the count Decode returns, so
 * that count must never be zero.
 */
#include "foundation/utils/TextEncoding.h"

#include "engine/scene/text/Utf16.h"

namespace MerrowinLab::Utils {

std::size_t TextEncoding::Decode(std::string_view text, char32_t& codePoint)
{
    return engine::Utf16::DecodeUtf8(text, codePoint);
}

std::u16string TextEncoding::ToUtf16(std::string_view utf8)
{
    return engine::Utf16::FromUtf8(utf8);
}

} // namespace MerrowinLab::Utils
