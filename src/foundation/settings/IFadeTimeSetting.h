#pragma once

#include <optional>
#include <string_view>

namespace PVA::Core {

// The screen-dimming delay as the settings keep it. The desktop's account answer may set it, so
// the account reaches the settings menu through this.
class IFadeTimeSetting {
public:
    virtual ~IFadeTimeSetting() = default;

    // Stores and announces the delay when the text (blanks around it ignored) is a number of
    // seconds; anything else changes nothing.
    virtual void OnFadeTimeSet(std::string_view text) = 0;

    // A finite, non-negative number of seconds written in invariant form ("20", " 2.5 ", "+1e1").
    static std::optional<float> ParseSeconds(std::string_view text);
};

} // namespace PVA::Core
