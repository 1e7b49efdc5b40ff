#include "menus/dialogs/ClipboardEmailsService.h"

#include "menus/dialogs/EmailAddressRule.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace PVA::GUI {

std::vector<std::string> ClipboardEmailsService::GetEmails() const
{
    const std::string input = input_ ? input_() : std::string();
    std::string all;
    for (const auto& text : clipboardTexts_ ? clipboardTexts_() : std::vector<std::string>{}) {
        all += (all.empty() ? "" : " ") + text;
    }
    const std::string prefix = input.substr(0, input.find('@'));
    std::vector<std::string> found;
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(EmailAddressRule::EMAIL_PATTERN), PCRE2_ZERO_TERMINATED, PCRE2_CASELESS, &error, &offset, nullptr),
        &pcre2_code_free);
    if (!code) {
        return found;
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create_from_pattern(code.get(), nullptr),
                                                                                    &pcre2_match_data_free);
    PCRE2_SIZE start = 0;
    while (start <= all.size() &&
           pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(all.data()), all.size(), start, 0, match.get(), nullptr) >= 0) {
        const PCRE2_SIZE* range = pcre2_get_ovector_pointer(match.get());
        const std::string address = all.substr(range[0], range[1] - range[0]);
        const std::string local = address.substr(0, address.find('@'));
        if (input.empty() || prefix.empty() || local.find(prefix) != std::string::npos) {
            found.push_back(address);
        }
        start = range[1] > range[0] ? range[1] : range[0] + 1;
    }
    return found;
}

} // namespace PVA::GUI
