/*
 * Stateless helpers that test or reshape text, plus one that raises a toast event. The reshaping
 * ones take a view and return a new string, so the caller's text stays as it was. They work byte
 * by byte, except for the length limit, which converts to UTF-16 and back because it counts units.
 */
#include "plugins/StringExtensions.h"

#include "plugins/GatewayParamConstValues.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "engine/scene/text/Utf16.h"

#include <cctype>

namespace PVA::Network {

bool StringExtensions::IsMacrotypeContextMenuUid(std::string_view uid)
{
    return uid.starts_with(GatewayParamConstValues::PREFIX) || uid.ends_with(GatewayParamConstValues::ACTION_POSTFIX) ||
           uid.ends_with(GatewayParamConstValues::ICON_POSTFIX) || uid.ends_with(GatewayParamConstValues::CAPTION_POSTFIX);
}

std::string StringExtensions::Trim(std::string_view text)
{
    // The cast matters: std::isspace is undefined for a negative char, which a byte of 0x80 or
    // more can be.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string StringExtensions::AddSpacesToCamelCase(std::string_view input)
{
    std::string result;
    result.reserve(input.size() + input.size() / 4);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Each capital is treated alone, so "MyURL" becomes "My U R L"; the i > 0 test keeps a
        // leading space out.
        if (i > 0 && input[i] >= 'A' && input[i] <= 'Z') {
            result += ' ';
        }
        result += input[i];
    }
    return result;
}

std::string StringExtensions::ToUri(std::string_view text)
{
    // "%" is not in this set, so text that is already escaped is escaped again: "%20" becomes
    // "%2520".
    constexpr std::string_view kept = "-._~:/?#[]@!$&'()*+,;=";
    constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The 0x80 bound keeps a locale's accented letters from passing as alphanumeric. A
        // two-byte UTF-8 letter such as C3 A9 comes out as "%C3%A9".
        if (std::isalnum(byte) && byte < 0x80) {
            result += c;
        } else if (kept.find(c) != std::string_view::npos) {
            result += c;
        } else {
            result += '%';
            result += hex[byte >> 4];
            result += hex[byte & 0x0F];
        }
    }
    return result;
}

std::string StringExtensions::TrimTo70Characters(std::string_view input)
{
    constexpr std::size_t limit = 70;
    auto units = engine::Utf16::FromUtf8(input);
    if (units.size() <= limit) {
        return std::string(input);
    }
    // Cutting between the halves of a pair would leave text that is no longer valid.
    const bool splitsPair = engine::Utf16::IsHighSurrogate(units[limit - 1]);
    units.resize(splitsPair ? limit - 1 : limit);
    return engine::Utf16::ToUtf8(units);
}

void StringExtensions::NotifyUserSuccess(const std::string& message)
{
    PVA::Core::Signals::CreateToastEvent::Invoke({PVA::Installers::ToastContextType::GeneralSuccess, message});
}

std::string StringExtensions::ToLowerFirst(std::string_view value)
{
    std::string result(value);
    if (!result.empty()) {
        result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
    }
    return result;
}

std::string StringExtensions::ToLowerAscii(std::string_view value)
{
    std::string result(value);
    for (char& each : result) {
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    }
    return result;
}

} // namespace PVA::Network
