/*
 * Turns the text fields of a parsed macrotype into a control type and a version number, with a
 * fallback for text that does not parse, and hashes the macrotype.
 */
#include "plugins/ControlMacrotype.h"

#include "foundation/utils/EnumUtils.h"
#include "plugins/UiVersionService.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace PVA::Network {

namespace {

// Decimal digits only, within 32 bits.
std::optional<std::uint32_t> ParseUnsigned(std::string_view text)
{
    std::uint32_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The stop check rejects trailing text: "12a" reads 12 but stops at the "a". "4294967296"
    // fails as out of range.
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

void ControlMacrotype::Initialize()
{
    ControlType = MerrowinLab::EnumUtils::TryParseNameOrNumber<PVA::Core::Models::ControlType>(controlTypePva).value_or(PVA::Core::Models::ControlType::None);
}

std::uint32_t ControlMacrotype::GetUiVersion() const
{
    version_ = ParseUnsigned(UIVersionPVA).value_or(UiVersionService::UiVersion());
    return version_;
}

std::size_t ControlMacrotype::GetHashCode() const
{
    const std::hash<std::string> hash;
    // Uses the same three strings as operator==, so equal macrotypes hash alike.
    std::size_t seed = hash(Uid);
    seed = seed * 31 + hash(UIVersionPVA);
    return seed * 31 + hash(controlTypePva);
}

} // namespace PVA::Network
