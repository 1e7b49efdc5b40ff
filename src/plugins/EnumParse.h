#pragma once

#include "foundation/utils/EnumUtils.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace PVA::Network {

// A member name (case-sensitive) or a number in decimal text, as the platform's enumeration
// parse accepts them; absent otherwise.
template <MerrowinLab::ReflectedEnum E>
std::optional<E> ParseEnumNameOrNumber(std::string_view text)
{
    if (auto member = MerrowinLab::EnumUtils::TryParse<E>(text)) {
        return member;
    }
    std::underlying_type_t<E> number{};
    const auto* begin = text.data();
    const auto* end = text.data() + text.size();
    if (!text.empty() && *begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

// Decimal digits only, within 32 bits.
inline std::optional<std::uint32_t> ParseUnsigned(std::string_view text)
{
    std::uint32_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace PVA::Network
