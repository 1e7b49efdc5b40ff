#pragma once

#include <memory>
#include <string>
#include <string_view>


namespace PVA::Network {

// One compiled case-insensitive PCRE2 pattern; a pattern that does not compile matches nothing
// (and says so in the log once).
class PcrePattern {
public:
    explicit PcrePattern(const char* pattern);
    ~PcrePattern();
    PcrePattern(PcrePattern&&) noexcept;
    PcrePattern& operator=(PcrePattern&&) noexcept;

    // The pattern matches somewhere in the text.
    bool IsMatch(std::string_view text) const;

private:
    struct Code;
    std::unique_ptr<Code> code_;
};

} // namespace PVA::Network
