#include "plugins/openonpc/PcrePattern.h"

#include "foundation/logging/AppLogger.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace PVA::Network {

struct PcrePattern::Code {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled{nullptr, &pcre2_code_free};
};

PcrePattern::PcrePattern(const char* pattern) : code_(std::make_unique<Code>())
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_->compiled.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_CASELESS | PCRE2_UTF, &error,
                                        &offset, nullptr));
    if (!code_->compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof(message));
        MerrowinLab::Utils::AppLogger::PrintError("A pattern does not compile at " + std::to_string(offset) + ": "
                                                  + reinterpret_cast<const char*>(message));
    }
}

PcrePattern::~PcrePattern() = default;
PcrePattern::PcrePattern(PcrePattern&&) noexcept = default;
PcrePattern& PcrePattern::operator=(PcrePattern&&) noexcept = default;

bool PcrePattern::IsMatch(std::string_view text) const
{
    if (!code_->compiled) {
        return false;
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code_->compiled.get(), nullptr), &pcre2_match_data_free);
    // Outside text may not be valid UTF-8: the check stays on, and a refused text does not match.
    return pcre2_match(code_->compiled.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(), nullptr) >= 0;
}

} // namespace PVA::Network
