/*
 * Returns the trimmed text when the pattern spans all of it.
 */
#include "menus/dialogs/EmailAddressRule.h"

#include "plugins/StringExtensions.h"
#include "plugins/openonpc/PcrePattern.h"

namespace PVA::GUI {

std::optional<std::string> EmailAddressRule::Checked(std::string_view typed)
{
    // Static, so compiled once; \z, unlike $, does not match before a final newline.
    static const Network::PcrePattern whole((std::string("^(?:") + EMAIL_PATTERN + ")\\z").c_str());
    std::string address = Network::StringExtensions::Trim(typed);
    if (address.empty() || !whole.IsMatch(address)) {
        return std::nullopt;
    }
    return address;
}

} // namespace PVA::GUI
